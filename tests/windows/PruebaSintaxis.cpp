/*
 * Drives the syntax tree window as a user would: an expression goes into Edit1 and is built with
 * Button1, variables get values through Edit3, Edit4 and Button3, and Button2 writes the result to
 * Edit2. The tests then look at the expression tree, the variable table, the fields and the drawn
 * pixels. They share the one Form5, and most begin by building their own expression, which
 * replaces the tree and table left by the test before. Expected boxes have to be registered in a
 * Dialogos before the click that opens them. The last test leaves the window closed, so new ones
 * belong above it.
 */
#include "Dialogos.h"
#include "Prueba.h"
#include "app/Aplicacion.h"
#include "app/CajaDibujo.h"
#include "windows/ArbSinForm.h"
#include "windows/Arboles.h"
#include "windows/Ventanas.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

namespace {

const QString Titulo = QStringLiteral("Quelmira");
const QString Incorrecta = QStringLiteral("La expresión digitada es incorecta\n\n"
                                          "Verifique los paréntesis y quite los espacios en blanco");
const QString Repetido = QStringLiteral("No se pueden insertar elementos repetidos en el arbol");
// Kept apart from Incorrecta because the advice there, to check the parentheses, would not help
// with an expression that is well formed but too deep.
const QString Honda = QStringLiteral(
    "La expresión tiene demasiados niveles de paréntesis: el árbol no puede tener más de 4096 niveles");

// ((...((a+1)+1)...)+1): a left-nested expression of the given number of operations, whose tree has
// one level more. The digits keep the table to one variable.
QString Anidada(int operaciones)
{
    // For 3 operations: "(((" then "a+1)" then "+1)+1)", which gives "(((a+1)+1)+1)". It needs at
    // least 1; with 0 the closing parenthesis would have no partner.
    return QString(operaciones, '(') + "a+1)" + QString("+1)").repeated(operaciones - 1);
}

// An empty tree has 0 levels and a single leaf 1, so "((a+1)+1)" has 3. It recurses once per
// level, which the 4096-level limit keeps bounded.
int Niveles(const ArbSin* nodo)
{
    return nodo ? 1 + std::max(Niveles(nodo->Izq.get()), Niveles(nodo->Der.get())) : 0;
}

// The table as "letter=value(left)(right)" in preorder.
QString Forma(const TabSim* nodo)
{
    if (!nodo)
        return QString();
    QString forma = QStringLiteral("%1=%2").arg(QLatin1Char(nodo->Info)).arg(nodo->Valor);
    // Both pairs of parentheses are written as soon as there is one child, so the side stays
    // visible: "a=0()(b=0)" has b on the right. A leaf has none, as in "x=0".
    if (nodo->Izq || nodo->Der)
        forma += "(" + Forma(nodo->Izq.get()) + ")(" + Forma(nodo->Der.get()) + ")";
    return forma;
}

} // namespace

// The window pointer is taken from Form5 when the test object is made, so the form has to exist by
// then; initTestCase() checks that it does.
class PruebaSintaxis : public QObject
{
    Q_OBJECT

    TForm5* ventana = Form5;

    QPushButton* Boton(const char* nombre) { return Hijo<QPushButton>(ventana, nombre); }
    // Some dark (written or drawn) pixel in the rectangle.
    bool HayTrazo(const QRect& zona)
    {
        // QRect's bottom() and right() are the last row and column inside it, hence the <=. {160,
        // 6, 100, 14} covers x 160 to 259 and y 6 to 19. One dark pixel is enough, so the check
        // does not depend on the exact shape of the font.
        for (int y = zona.top(); y <= zona.bottom(); ++y)
            for (int x = zona.left(); x <= zona.right(); ++x)
                if (qGray(Pixel(ventana, x, y)) < 100)
                    return true;
        return false;
    }

    // The typed expression, built with the button; expected boxes go in dialogos first.
    void Armar(const QString& texto, Dialogos& dialogos)
    {
        // setText() replaces what was in the field. The check comes after the click, when an
        // expected box has already been answered; if it fails it leaves only this helper, and the
        // calling test goes on.
        Campo(ventana, "Edit1")->setText(texto);
        QTest::mouseClick(Boton("Button1"), Qt::LeftButton);
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
    }
    void Armar(const QString& texto)
    {
        // For expressions that should build without any box: nothing is registered as expected.
        Dialogos dialogos;
        Armar(texto, dialogos);
    }
    void Asignar(const QString& variable, const QString& valor)
    {
        // Does not look at boxes itself. A test that expects an error from the value registers it
        // before calling this.
        Campo(ventana, "Edit3")->setText(variable);
        Campo(ventana, "Edit4")->setText(valor);
        QTest::mouseClick(Boton("Button3"), Qt::LeftButton);
    }
    void Evaluar() { QTest::mouseClick(Boton("Button2"), Qt::LeftButton); }

private slots:
    void initTestCase()
    {
        QVERIFY(ventana);
        QCOMPARE(ventana->windowTitle(), "Arbol de Sintaxis - Nuevo.ars");
        QVERIFY(ventana->windowState() & Qt::WindowMaximized);
        // The maximised state is checked before this, because it has to be set without the window
        // having been shown.
        ventana->show();
        QVERIFY(QTest::qWaitForWindowExposed(ventana));
        QVERIFY(!ventana->Raiz());
        QVERIFY(!ventana->RaizTabla());
    }

    // Runs before each test. Keys and focus need the active window, and a box or another window in
    // the previous test may have taken that away.
    void init() { QVERIFY(Activar(ventana)); }

    void aStudentBuildsAssignsAndEvaluates()
    {
        // Typed key by key here, while the other tests set the text directly, so this one also
        // covers the field's own input.
        Campo(ventana, "Edit1")->clear();
        QTest::keyClicks(Campo(ventana, "Edit1"), "((a+b)*(c-d))");
        QTest::mouseClick(Boton("Button1"), Qt::LeftButton);
        const ArbSin* raiz = ventana->Raiz();
        QVERIFY(raiz);
        QCOMPARE(raiz->Tipo, ArbSin::Multiplicacion);
        // Every variable starts at 0. The letters come in rising order, so each one goes to the
        // right of the one before and the table is a chain.
        QCOMPARE(Forma(ventana->RaizTabla()), "a=0()(b=0()(c=0()(d=0)))");

        for (const auto& [letra, valor] : {std::pair{"a", "1"}, {"b", "2"}, {"c", "5"}, {"d", "3"}})
            Asignar(letra, valor);
        QCOMPARE(Campo(ventana, "Edit2")->text(), ""); // assigning does not evaluate
        Evaluar();
        // (1 + 2) * (5 - 3) = 3 * 2 = 6.
        QCOMPARE(Campo(ventana, "Edit2")->text(), "6");
        QCOMPARE(Forma(ventana->RaizTabla()), "a=1()(b=2()(c=5()(d=3)))");

        // The tree on the left half, the table on the right, a line between them.
        const int w = Caja(ventana)->width();
        // The tree's root is placed from a quarter of the width and the table's from three
        // quarters, in integer division: a width of 1200 gives 284 and 876. A level down adds 64
        // in the tree and 72 in the table, so d, three levels below the table's root, is at 41 +
        // 216 = 257.
        QCOMPARE(raiz->X, w / 4 - 16);
        QCOMPARE(raiz->Y, 41);
        QCOMPARE(raiz->Izq->Y, 41 + 64);
        QCOMPARE(ventana->RaizTabla()->X, 3 * w / 4 - 24);
        QCOMPARE(ventana->RaizTabla()->Der->Der->Der->Y, 41 + 3 * 72);
        QCOMPARE(Pixel(ventana, raiz->X + 5, raiz->Y + 16), qRgb(255, 255, 255)); // inside the root's circle
        const TabSim* d = ventana->RaizTabla()->Der->Der->Der.get();
        QCOMPARE(Pixel(ventana, d->X + 20, d->Y + 20), qRgb(255, 255, 255)); // inside the value's cell
        QVERIFY(HayTrazo({d->X + 24, d->Y + 3, 24, 16})); // the value 3
        // The dividing line, sampled halfway down, where neither heading can be mistaken for it.
        QVERIFY(qGray(Pixel(ventana, w / 2 - 1, Caja(ventana)->height() / 2)) < 100);
        // The two headings. Their places are fixed numbers and not fractions of the width, unlike
        // everything else checked here.
        QVERIFY(HayTrazo({160, 6, 100, 14}));
        QVERIFY(HayTrazo({540, 6, 100, 14}));

        // Building anew clears the fields and starts the table afresh.
        Armar("(x*2)");
        QCOMPARE(Campo(ventana, "Edit2")->text(), "");
        QCOMPARE(Campo(ventana, "Edit3")->text(), "");
        QCOMPARE(Campo(ventana, "Edit4")->text(), "");
        QCOMPARE(Forma(ventana->RaizTabla()), "x=0");
    }

    void aRefusedExpressionLeavesEverythingAsItWas_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensaje");
        // A compound right operand is refused here after a single left one, though
        // "((a+b)*(c-d))", where both sides are compound, builds in the test above.
        QTest::newRow("derecha compuesta") << "(a+(b*c))" << Incorrecta;
        QTest::newRow("espacio") << "(a +b)" << Incorrecta;
        QTest::newRow("vacia") << "" << Incorrecta;
        QTest::newRow("sin cerrar") << "(a+b" << Incorrecta;
        // This letter exists in Latin-1 and the one in the next row does not; both must be refused
        // with the same message.
        QTest::newRow("acento") << "(é+b)" << Incorrecta;
        QTest::newRow("fuera de latin-1") << "(a+\u0101)" << Incorrecta;
        // accepted by the checker, but no tree can be built from them
        QTest::newRow("operando solo") << "(a)" << Incorrecta;
        QTest::newRow("doble") << "((a+b))" << Incorrecta;
        // As many opening as closing parentheses, so counting them is not enough to refuse it;
        // their order is what is wrong.
        QTest::newRow("invertidos") << "())(" << Incorrecta;
        QTest::newRow("operando envuelto") << "(a+(b))" << Incorrecta;
        // right, but deeper than any tree of the program may be: its parentheses need no fixing
        QTest::newRow("un nivel de mas") << Anidada(4096) << Honda;
        // Anidada(n) has n + 1 levels. The row above gives 4097, the first depth over the limit,
        // and this one 5001, well past it.
        QTest::newRow("demasiado honda") << Anidada(5000) << Honda;
        // too deep, and with a group that holds no operation: that one is to be fixed
        QTest::newRow("honda y rota") << "(" + Anidada(5000) + "+(a))" << Incorrecta;
    }

    void aRefusedExpressionLeavesEverythingAsItWas()
    {
        QFETCH(QString, texto);
        QFETCH(QString, mensaje);
        // Sets up something to lose: a tree, a table with a = 4 and b = 0, and the result 4.
        Armar("(a+b)");
        Asignar("a", "4");
        Evaluar();
        // The addresses are kept, so the test also notices a tree or table that was replaced by an
        // equal one.
        const ArbSin* arbol = ventana->Raiz();
        const TabSim* tabla = ventana->RaizTabla();
        // QImage shares its data until one copy is painted on, so this one keeps the old picture
        // whatever is drawn later.
        const QImage antes = Caja(ventana)->Imagen();

        Dialogos dialogos;
        dialogos.Aceptar(Titulo, mensaje);
        Armar(texto, dialogos);
        QCOMPARE(ventana->Raiz(), arbol);
        QCOMPARE(ventana->RaizTabla(), tabla);
        QCOMPARE(Forma(tabla), "a=4()(b=0)");
        // Edit1 is left out of the comparison, because Armar() has just put the refused text in
        // it.
        QCOMPARE(Campo(ventana, "Edit2")->text(), "4");
        QCOMPARE(Campo(ventana, "Edit3")->text(), "a");
        QCOMPARE(Campo(ventana, "Edit4")->text(), "4");
        QVERIFY(Caja(ventana)->Imagen() == antes);
    }

    // 4095 nested operations make a tree of 4096 levels, as deep as a tree of the program may be.
    void theDeepestExpressionAllowedBuildsAndEvaluates()
    {
        // The other side of the limit: one operation more is the row "un nivel de mas" that the
        // test above expects to be refused.
        Armar(Anidada(4095));
        QCOMPARE(Niveles(ventana->Raiz()), 4096);
        QCOMPARE(Forma(ventana->RaizTabla()), "a=0");
        Asignar("a", "5");
        Evaluar();
        // Each of the 4095 operations adds 1 to a, so the result is 5 + 4095 = 4100.
        QCOMPARE(Campo(ventana, "Edit2")->text(), "4100");
    }

    // Longer than a field takes by default: a pasted expression is neither cut nor refused for it.
    void aLongExpressionIsKeptWhole()
    {
        // 40005 characters, more than the 32767 a QLineEdit holds unless its limit is raised.
        // Setting and pasting are both tried, since the limit would cut either.
        const QString larga = "(a+b)" + QString(40000, '.');
        Campo(ventana, "Edit1")->setText(larga);
        QCOMPARE(Campo(ventana, "Edit1")->text().size(), larga.size());
        Campo(ventana, "Edit1")->clear();
        QGuiApplication::clipboard()->setText(larga);
        Campo(ventana, "Edit1")->paste();
        QCOMPARE(Campo(ventana, "Edit1")->text().size(), larga.size());
        Armar(larga);
        // What follows the closing parenthesis adds nothing to the table and does not stop the
        // build.
        QCOMPARE(Forma(ventana->RaizTabla()), "a=0()(b=0)");
    }

    void assignment_data()
    {
        // An empty error column means that no box may appear. The table column is the whole table
        // afterwards, starting from a = 3 and b = 0.
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("tabla");
        // Only the first letter typed counts, so "ab" assigns to a and leaves b at 0.
        QTest::newRow("primera letra") << "ab"
                                       << "7"
                                       << ""
                                       << "a=7()(b=0)";
        QTest::newRow("negativo") << "b"
                                  << "-12"
                                  << ""
                                  << "a=3()(b=-12)";
        // A leading "$" marks a hexadecimal number: $10 is 1 * 16 + 0 = 16.
        QTest::newRow("hexadecimal") << "b"
                                     << "$10"
                                     << ""
                                     << "a=3()(b=16)";
        // A letter that is not in the table is passed over without a message, and no entry is
        // added for it.
        QTest::newRow("no es variable") << "z"
                                        << "5"
                                        << ""
                                        << "a=3()(b=0)";
        // Letters are compared with their case, so "A" does not find a.
        QTest::newRow("mayuscula") << "A"
                                   << "5"
                                   << ""
                                   << "a=3()(b=0)";
        QTest::newRow("sin variable") << ""
                                      << "5"
                                      << ""
                                      << "a=3()(b=0)";
        // An empty value is ignored quietly, unlike text that is not a number, which brings up the
        // error box.
        QTest::newRow("sin valor") << "a"
                                   << ""
                                   << ""
                                   << "a=3()(b=0)";
        QTest::newRow("no es numero") << "a"
                                      << "x1"
                                      << "'x1' is not a valid integer value."
                                      << "a=3()(b=0)";
        // 2147483648 is one more than the largest signed 32-bit integer, 2147483647, and must not
        // wrap round to a negative value.
        QTest::newRow("no cabe") << "a"
                                 << "2147483648"
                                 << "'2147483648' is not a valid integer value."
                                 << "a=3()(b=0)";
    }

    void assignment()
    {
        QFETCH(QString, variable);
        QFETCH(QString, valor);
        QFETCH(QString, error);
        QFETCH(QString, tabla);
        Armar("(a+b)");
        Asignar("a", "3");
        Evaluar();
        Dialogos dialogos;
        // Registered before the assignment, since the box opens during the click on the button.
        if (!error.isEmpty())
            dialogos.Error(Titulo, error);
        Asignar(variable, valor);
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QCOMPARE(Forma(ventana->RaizTabla()), tabla);
        // Still 3 + 0 = 3, even in the rows where a or b has changed: a result stays until the
        // next evaluation.
        QCOMPARE(Campo(ventana, "Edit2")->text(), "3");
    }

    void evaluationErrorsShowTheErrorBoxAndKeepTheResult()
    {
        Armar("(a/b)");
        Asignar("a", "6");
        Asignar("b", "3");
        Evaluar();
        QCOMPARE(Campo(ventana, "Edit2")->text(), "2");
        Dialogos dialogos;
        Asignar("b", "0");
        dialogos.Error(Titulo, "División por cero.");
        Evaluar();
        // The smallest 32-bit integer divided by -1 would be 2147483648, one past the largest.
        // This is the one quotient of two such integers, other than a division by zero, that has
        // no 32-bit value.
        Asignar("a", "-2147483648");
        Asignar("b", "-1");
        dialogos.Error(Titulo, "Desbordamiento en la división: el cociente no cabe en 32 bits.");
        Evaluar();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        // Neither failed evaluation has touched the field; it holds 6 / 3 = 2 from before.
        QCOMPARE(Campo(ventana, "Edit2")->text(), "2");
        // With a divisor of 1 the same dividend is valid, and the window evaluates again after the
        // two errors.
        Asignar("b", "1");
        Evaluar();
        QCOMPARE(Campo(ventana, "Edit2")->text(), "-2147483648");
    }

    void destroyingKeepsTheTableAndTheResult()
    {
        Armar("(a+b)");
        Asignar("a", "4");
        Evaluar();
        const ArbSin* raiz = ventana->Raiz();
        // The point is copied out now because raiz must not be followed once the tree is
        // destroyed. It lies inside the root's circle, which is white while the tree is drawn and
        // shows the paper afterwards.
        const QPoint dentro(raiz->X + 5, raiz->Y + 16);
        QCOMPARE(Pixel(ventana, dentro.x(), dentro.y()), qRgb(255, 255, 255));
        Dialogos dialogos;
        dialogos.Aceptar(Titulo, "El arbol ha sido destruido");
        ventana->findChild<QAction*>("ItemDestruirArbol")->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QVERIFY(!ventana->Raiz());
        QCOMPARE(Forma(ventana->RaizTabla()), "a=4()(b=0)");
        QCOMPARE(Campo(ventana, "Edit2")->text(), "4");
        QCOMPARE(Pixel(ventana, dentro.x(), dentro.y()), Papel(ventana));
        // With no tree the evaluation gives 0 and opens no box, although the table still holds a =
        // 4.
        Evaluar();
        QCOMPARE(Campo(ventana, "Edit2")->text(), "0");
    }

    void aRepeatedVariableIsAnnouncedOnceAndTheBuildGoesOn()
    {
        Dialogos dialogos;
        dialogos.Aceptar(Titulo, Repetido);
        Armar("(a*a)", dialogos);
        QCOMPARE(Forma(ventana->RaizTabla()), "a=0");
        // The repeated letter is refused by the table only; the tree still gets its own leaf for
        // the right operand, so 5 * 5 = 25 can be evaluated below.
        QVERIFY(ventana->Raiz()->Der);
        // The message box took the activation, so the window is made active again before going on.
        QVERIFY(Activar(ventana));
        Asignar("a", "5");
        Evaluar();
        QCOMPARE(Campo(ventana, "Edit2")->text(), "25");
    }

    void buildAndEvaluateKeysWinOverTheFocusedExpressionField()
    {
        Armar("(x*2)");
        // Put in the field but not built, so the table still shows x until Ctrl+A builds it.
        Campo(ventana, "Edit1")->setText("(a+2)");
        Campo(ventana, "Edit1")->setFocus();
        QTRY_VERIFY(Campo(ventana, "Edit1")->hasFocus());
        QTest::keyClick(Campo(ventana, "Edit1"), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(Forma(ventana->RaizTabla()), "a=0");
        // In a QLineEdit Ctrl+A normally selects all the text. An empty selection shows that the
        // key went to the build command alone.
        QCOMPARE(Campo(ventana, "Edit1")->selectedText(), "");
        // Starts at the beginning so that a jump to the end of the line would be noticed. The
        // result is 0 + 2 = 2, since a new variable is 0.
        Campo(ventana, "Edit1")->setCursorPosition(0);
        QTest::keyClick(Campo(ventana, "Edit1"), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(Campo(ventana, "Edit2")->text(), "2");
        QCOMPARE(Campo(ventana, "Edit1")->cursorPosition(), 0); // not the field's own end-of-line key
    }

    void menusToolbarAndButtons()
    {
        QStringList menus;
        for (QAction* menu : ventana->findChild<QMenuBar*>("MainMenu1")->actions())
            menus << menu->text();
        // The "&" stands before each entry's access letter, so moving a letter fails the
        // comparison as well.
        QCOMPARE(menus, (QStringList{"&Archivo", "&Editar", "A&rboles", "&Ver", "Ay&uda"}));
        QStringList algoritmos;
        // A separator is an action without a useful text, so it is written as "-" to check its
        // place too.
        for (QAction* item : ventana->findChild<QMenu*>("MenuAlgoritmos")->actions())
            algoritmos << (item->isSeparator() ? "-" : item->text());
        QCOMPARE(algoritmos, (QStringList{"&Evaluar Expresion", "-", "&Destruir Arbol", "Dib&ujar Arbol"}));

        auto* barra = Hijo<QToolBar>(ventana, "ToolBar2");
        QCOMPARE(Botones(barra), (QStringList{"Armar", "Evaluar", "|", "Contenido", "Acercade", "|", "Regresar"}));
        QCOMPARE(Sugerencias(barra),
                 (QStringList{"Armar Arbol de Sintaxis", "Evaluar Expresion", "Ayuda", "Acercade", "Regresar"}));
        QCOMPARE(Boton("Button1")->text(), "Armar Arbol");
        QCOMPARE(Boton("Button2")->text(), "Evaluar Expresion");
        QCOMPARE(Boton("Button3")->text(), "Asignar");
        QVERIFY(Campo(ventana, "Edit2")->isReadOnly());
        // Every label is whole, and ends before its field; the fields end where the design has them.
        const std::pair<const char*, const char*> pares[]
            = {{"Label3", "Edit1"}, {"Label4", "Edit2"}, {"Label1", "Edit3"}, {"Label5", "Edit4"}};
        for (const auto& [etiqueta, campo] : pares) {
            auto* label = ventana->findChild<QLabel*>(etiqueta);
            // A label narrower than its size hint would have its text cut, for example with a
            // wider font.
            QVERIFY2(label->width() >= label->sizeHint().width(), etiqueta);
            QVERIFY2(label->geometry().right() < Campo(ventana, campo)->x(), etiqueta);
        }
        // right() is the last column inside the field: starting at 65 and 240 wide, it ends at
        // 304. For Edit4 it is 235 + 60 - 1 = 294.
        QCOMPARE(Campo(ventana, "Edit1")->geometry().right(), 65 + 240 - 1);
        QCOMPARE(Campo(ventana, "Edit4")->geometry().right(), 235 + 60 - 1);
        QCOMPARE(ventana->findChild<QLabel*>("Label4")->pos(), QPoint(10, 68));
    }

    void itemsAndKeysBoundToNothingDoNothing()
    {
        Armar("(a+b)");
        Asignar("a", "1");
        const ArbSin* arbol = ventana->Raiz();
        const QImage antes = Caja(ventana)->Imagen();
        Dialogos dialogos; // expects no box at all
        for (const char* nombre :
             {"ItemNuevo", "ItemAbrir", "ItemGuardar", "ItemInorden", "ItemPreorden", "ItemPostorden"}) {
            QAction* item = ventana->findChild<QAction*>(nombre);
            // trigger() does nothing on a disabled action, so without this check the test could
            // pass for the wrong reason.
            QVERIFY2(item->isEnabled(), nombre);
            item->trigger();
        }
        for (Qt::Key tecla : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4})
            QTest::keyClick(ventana, tecla);
        // A box opened at once was answered inside its command; one left to open later opens now.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // No modal box may be left waiting after the pending events have run.
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QCOMPARE(ventana->Raiz(), arbol);
        QCOMPARE(Forma(ventana->RaizTabla()), "a=1()(b=0)");
        QVERIFY(Caja(ventana)->Imagen() == antes);
        QVERIFY(ventana->isVisible());
    }

    void theDrawingFollowsThePaintBoxWidthWhileTheHeadingsStay()
    {
        // Chosen for its shape: the tree has a compound left side, and b comes first, so the table
        // has a on its left and c on its right.
        Armar("((b*c)+a)");
        const int w = Caja(ventana)->width();
        // Leaves the maximised state before resizing, so that the given size takes effect.
        ventana->showNormal();
        ventana->resize(1000, 640);
        // The layout follows the resize later, so the new width is read only once it has changed.
        QTRY_VERIFY(Caja(ventana)->width() != w);
        const int nuevo = Caja(ventana)->width();
        QCOMPARE(ventana->Raiz()->X, nuevo / 4 - 16);
        // A child of the root lies an eighth of the width to its side. For a width of 960 the root
        // is at 240 - 16 = 224 and its left child at 224 - 120 = 104.
        QCOMPARE(ventana->Raiz()->Izq->X, nuevo / 4 - 16 - nuevo / 8);
        QCOMPARE(ventana->RaizTabla()->X, 3 * nuevo / 4 - 24);
        QCOMPARE(Forma(ventana->RaizTabla()), "b=0(a=0)(c=0)");
        QVERIFY(qGray(Pixel(ventana, nuevo / 2 - 1, 200)) < 100);
        // The same fixed rectangles as in the maximised window, now with a different width.
        QVERIFY(HayTrazo({160, 6, 100, 14}));
        QVERIFY(HayTrazo({540, 6, 100, 14}));
        ventana->showMaximized();
        QTRY_COMPARE(ventana->Raiz()->X, Caja(ventana)->width() / 4 - 16);
    }

    // Last: it hides the window and leaves it closed.
    void theMainWindowOpensItAndClosingReleasesTreeAndTable()
    {
        Armar("(a+b)");
        Campo(ventana, "Edit3")->setText("b");
        Campo(ventana, "Edit4")->setText("9");
        // The field is read-only for the user, but setText() still writes to it. The four fields
        // now hold old text, so the opening can show which of them it clears.
        Campo(ventana, "Edit2")->setText("7");
        ventana->hide();
        Form1->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));

        bool principalOculta = false;
        QStringList campos;
        Dialogos dialogos;
        // Reads the fields first, as the opening leaves them, and then builds a new tree and table
        // so that closing has something to release.
        dialogos.EnVentana("Arbol de Sintaxis - Nuevo.ars", [&](QWidget* otra) {
            principalOculta = !Form1->isVisible();
            for (const char* nombre : {"Edit1", "Edit2", "Edit3", "Edit4"})
                campos << Campo(ventana, nombre)->text();
            Campo(ventana, "Edit1")->setText("((a+b)*(c-d))");
            Accion(ventana, "ArmarArbol")->trigger();
            otra->close();
        });
        Form1->findChild<QAction*>("ArbolSintaxis")->trigger();
        QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
        QVERIFY(principalOculta);
        // Opening empties the expression and the result but keeps the last variable and value
        // typed.
        QCOMPARE(campos, (QStringList{"", "", "b", "9"}));
        QVERIFY(!ventana->isVisible());
        QVERIFY(Form1->isVisible());
        QVERIFY(!ventana->Raiz());
        QVERIFY(!ventana->RaizTabla());
        const int w = Caja(ventana)->width();
        // The same point inside the root's circle that other tests find as X + 5 and Y + 16,
        // worked out from the width because the tree is gone.
        QCOMPARE(Pixel(ventana, w / 4 - 16 + 5, 41 + 16), Papel(ventana)); // no old tree waits for the next opening
    }
};

QUELMIRA_PRUEBA(PruebaSintaxis)

#include "PruebaSintaxis.moc"
