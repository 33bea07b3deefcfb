/*
 * Crosses two tables, the windows with the commands they offer and the trees with the message each
 * command must give, into one data row for each matching pair. A row carries the window's index
 * rather than its pointer, along with the elements, command and message. The test then brings that
 * window forward alone, builds the tree in it and runs the command with the expected box already
 * queued.
 */
#include "Dialogos.h"
#include "Prueba.h"
#include "app/Aplicacion.h"
#include "windows/A123Form.h"
#include "windows/AVLForm.h"
#include "windows/Arboles.h"
#include "windows/Ventanas.h"

#include <QAction>
#include <QList>
#include <QStringList>
#include <QTest>
#include <iterator>

// The measures and tests of a tree and their messages, in every window that has them: one table of
// trees and what each command says of them, run in each window whose commands include it.

namespace {

const QString Titulo = QStringLiteral("Quelmira");

// A window, the suffix its own commands carry, and which of the measures it has.
struct Ventana
{
    const char* Nombre;
    // A function rather than a pointer, so the form is read when a row runs and not while this
    // table is being initialised at program start.
    QWidget* (*Forma)();
    // Appended to a command's plain name when it runs: "Altura" becomes "AlturaAVL" in the AVL
    // window and stays "Altura" in the main one.
    const char* Sufijo;
    QStringList Comandos;
};

const Ventana ConMedidas[] = {
    {"principal",
     [] { return static_cast<QWidget*>(Form1); },
     "",
     {"Altura", "Peso", "Menor", "Mayor", "Completo", "EliminarHojas"}},
    {"AVL",
     [] { return static_cast<QWidget*>(Form4); },
     "AVL",
     {"Altura", "Peso", "Menor", "Mayor", "Completo", "EliminarHojas", "FactorBalance"}},
    {"2-3", [] { return static_cast<QWidget*>(Form6); }, "", {"Menor", "Mayor"}},
};

struct Caso
{
    const char* Nombre;
    QList<int> Elementos; // inserted in this order into a new tree
    // Without a window's suffix, spelled as in Ventana::Comandos, since matching the two decides
    // where the case runs.
    const char* Comando;
    const char* Mensaje;
};

// 5(3(1,-),8): one level short of complete, leaning left. The larger one takes the 2-3 tree to more
// than one level.
const QList<int> Pequeno{5, 3, 8, 1};
const QList<int> Grande{50, 30, 70, 40, 20, 60, 80, 10};

// Pequeno has height 3 along 5, 3, 1, and its factor is left height 2 minus right height 1, so 1.
// The negative trees catch a maximum or minimum that starts from 0: the largest of -5 and -9 must
// be -5. An empty tree measures 0 and counts as not complete.
const Caso Casos[] = {
    {"altura", Pequeno, "Altura", "La altura del arbol es: 3"},
    {"peso", Pequeno, "Peso", "El peso del arbol es: 4"},
    {"menor", Pequeno, "Menor", "El numero menor en el arbol es: 1"},
    {"mayor", Pequeno, "Mayor", "El numero mayor en el arbol es: 8"},
    {"menor de varios niveles", Grande, "Menor", "El numero menor en el arbol es: 10"},
    {"mayor de varios niveles", Grande, "Mayor", "El numero mayor en el arbol es: 80"},
    {"menor negativo", {-5, -9}, "Menor", "El numero menor en el arbol es: -9"},
    {"mayor negativo", {-5, -9}, "Mayor", "El numero mayor en el arbol es: -5"},
    {"no completo", Pequeno, "Completo", "El arbol no es completo"},
    {"completo", {5, 3, 8}, "Completo", "El arbol es completo"},
    {"factor", Pequeno, "FactorBalance", "El Factor de Balance del arbol es: 1"},
    {"altura vacio", {}, "Altura", "La altura del arbol es: 0"},
    {"peso vacio", {}, "Peso", "El peso del arbol es: 0"},
    {"menor vacio", {}, "Menor", "El numero menor en el arbol es: 0"},
    {"mayor vacio", {}, "Mayor", "El numero mayor en el arbol es: 0"},
    {"completo vacio", {}, "Completo", "El arbol no es completo"},
    {"factor vacio", {}, "FactorBalance", "El Factor de Balance del arbol es: 0"},
    {"hojas vacio", {}, "EliminarHojas", "Las Hojas del arbol fueron eliminadas"},
};

} // namespace

class PruebaMedidas : public QObject
{
    Q_OBJECT

private slots:
    void measuresAndTestsShowTheirMessagesInEveryWindow_data()
    {
        QTest::addColumn<int>("ventana");
        QTest::addColumn<QList<int>>("elementos");
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QString>("mensaje");
        for (const Caso& caso : Casos) {
            int usada = 0;
            for (int v = 0; v < static_cast<int>(std::size(ConMedidas)); ++v) {
                if (!ConMedidas[v].Comandos.contains(QLatin1String(caso.Comando)))
                    continue;
                ++usada;
                QTest::addRow("%s: %s", ConMedidas[v].Nombre, caso.Nombre)
                    << v << caso.Elementos << QString::fromLatin1(caso.Comando) << QString::fromUtf8(caso.Mensaje);
            }
            // A case whose command is in no window's list, for instance through a misspelling,
            // fails here instead of silently adding no rows.
            QVERIFY2(usada > 0, caso.Nombre);
        }
    }

    void measuresAndTestsShowTheirMessagesInEveryWindow()
    {
        QFETCH(int, ventana);
        QFETCH(QList<int>, elementos);
        QFETCH(QString, comando);
        QFETCH(QString, mensaje);
        const Ventana& cual = ConMedidas[ventana];
        QWidget* forma = cual.Forma();
        // Rows are ordered by case, so successive rows usually change window and the one used
        // before has to be put away.
        for (const Ventana& otra : ConMedidas) {
            if (otra.Forma() != forma)
                otra.Forma()->hide();
        }
        if (!forma->isVisible()) {
            forma->showMaximized();
            QVERIFY(QTest::qWaitForWindowExposed(forma));
        }
        QVERIFY(Activar(forma));
        const Alumno alumno(forma, QLatin1String(cual.Sufijo));
        alumno.Construir(elementos);
        Dialogos dialogos;
        // Queued before the command runs, because the box has to be answered while the command is
        // still under way.
        dialogos.Aceptar(Titulo, mensaje);
        alumno.Ejecutar(comando + QLatin1String(cual.Sufijo), dialogos);
    }
};

QUELMIRA_PRUEBA(PruebaMedidas)

#include "PruebaMedidas.moc"
