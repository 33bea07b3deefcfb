#pragma once

#include <QString>

// The folder where the file dialogs of the tree windows start. While the student can write in the
// "Archivos" folder beside the program (a build, or a copy of the program in their home) it is that
// one, with the sample trees. An installed program's folder belongs to the system, so there the
// dialogs start in the student's own folder, "Quelmira" in their documents folder, made the first
// time a dialog needs it, with copies of the sample trees. Both end in a separator.
QString CarpetaDeArboles();

// The first folder of a file dialog, made if it is the student's own folder and does not exist
// yet; the folder beside the program is never made.
void PrepararCarpetaDeArboles(const QString& carpeta);

// The choice itself, for a program folder (ending in a separator) and a documents folder: the
// "Archivos" folder beside the program when it is a folder that can be written (or, missing, when
// the program's folder can be), else "Quelmira" in the documents folder.
QString ElegirCarpetaDeArboles(const QString& programa, const QString& documentos);

// Makes carpeta with a copy of every file of ejemplos, which the student can then change or
// delete. An existing folder is left as it is: a sample the student deleted stays deleted. Whether
// the folder exists afterwards.
bool CrearCarpetaPropia(const QString& carpeta, const QString& ejemplos);
