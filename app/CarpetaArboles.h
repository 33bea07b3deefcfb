#pragma once

#include <QString>

// The folder where the file dialogs of the tree windows start. A program that runs from its
// installed place never writes its own folders, whoever runs it (root can write there, but they are
// the system's, the source of every student's copy): there the dialogs start in the student's own
// folder, "Quelmira" in their documents folder, made the first time a dialog needs it, with copies
// of the sample trees. A build, or a copy of one in the student's home, keeps the "Archivos" folder
// beside it while it can be written. Both end in a separator.
QString CarpetaDeArboles();

// The file the install rules put beside the installed executable, and only there: a build's
// program folder, or a copy of one, lacks it.
inline constexpr char MarcaDeInstalado[] = QUELMIRA_MARCA_INSTALADO;

// Whether the program in this folder (ending in a separator) runs from its installed place: the
// folder holds MarcaDeInstalado. A mark rather than a path fixed when building, because a package
// can be unpacked anywhere (a prefix given to the install, a scratch root).
bool ProgramaInstalado(const QString& programa);

// The first folder of a file dialog that is to start in carpeta (CarpetaDeArboles). The folder
// beside the program is given as it is, never made. The student's own folder is made if it does
// not exist yet; when it cannot be made or written, the first dialog of the run says so in the
// plain message box, and every dialog starts in the home folder instead (the root folder where
// there is no usable home), never in the working directory.
QString PrepararCarpetaDeArboles(const QString& carpeta);

// The choice itself, for a program folder (ending in a separator), a documents folder and whether
// the program runs from its installed place. Installed: "Quelmira" in the documents folder (in the
// home folder when no documents folder is known). Otherwise the "Archivos" folder beside the
// program when it is a folder that can be written (or, missing, when the program's folder can be),
// or when no documents folder is known; else "Quelmira" in the documents folder.
QString ElegirCarpetaDeArboles(const QString& programa, const QString& documentos, bool instalado);

// Where a dialog starts when the student's own folder cannot be used: the home folder casa when it
// is a folder that can be read, else the root folder. Ends in a separator.
QString CarpetaDeReserva(const QString& casa);

// Makes carpeta with a copy of every file of ejemplos, which the student can then change or
// delete. An existing folder is left as it is: a sample the student deleted stays deleted. Whether
// the folder exists afterwards.
bool CrearCarpetaPropia(const QString& carpeta, const QString& ejemplos);
