#include "Dialogos.h"
#include "Prueba.h"
#include "app/MenuVer.h"
#include "trees/A123.h"
#include "trees/Arbin.h"
#include "trees/Avl.h"
#include "windows/A123Form.h"
#include "windows/AVLForm.h"
#include "windows/Arboles.h"
#include "windows/Examen.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <set>
#include <vector>

// Árbol al Azar and Insertar Varios as a student uses them, in each of the four windows that
// have them: the dialog, the keys, the shape, the one Deshacer step, the messages.

namespace {

const QString Titulo = QStringLiteral("Quelmira");
const QString Refusal = QStringLiteral("No se pueden insertar elementos en el arbol. El arbol no está balanceado");

// The keys of a tree in order (a 2-3 node's keys, its empty slot left out).
template<class Nodo>
void Claves(const Nodo* nodo, std::vector<int>& claves)
{
    if (!nodo)
        return;
    Claves(nodo->Izq.get(), claves);
    if constexpr (requires { nodo->Info1; }) {
        claves.push_back(nodo->Info1);
        Claves(nodo->Centro.get(), claves);
        if (nodo->TieneDosClaves())
            claves.push_back(nodo->Info2);
    } else {
        claves.push_back(nodo->Info);
    }
    Claves(nodo->Der.get(), claves);
}

// Whether no node of the tree has more than one child.
template<class Nodo>
bool EsCadena(const Nodo* nodo)
{
    while (nodo) {
        std::vector<const Nodo*> hijos;
        for (const Nodo* hijo : {nodo->Izq.get(), nodo->Der.get()})
            if (hijo)
                hijos.push_back(hijo);
        if constexpr (requires { nodo->Centro; }) {
            if (nodo->Centro)
                hijos.push_back(nodo->Centro.get());
        }
        if (hijos.size() > 1)
            return false;
        nodo = hijos.empty() ? nullptr : hijos.front();
    }
    return true;
}

// One of the four windows, reached alike: its keys, its shape, its actions.
struct Ventana
{
    QWidget* Widget;
    QString Insertar; // the action that the Insertar Varios item follows
    std::function<std::vector<int>()> Claves;
    std::function<bool()> Cadena;
    std::function<bool()> Balanceado; // the AVL condition; true in the other windows
    bool Balancea = false;
};

template<class Formulario>
Ventana De(Formulario* ventana, const char* insertar)
{
    Ventana v{ventana, QLatin1String(insertar), {}, {}, {}};
    v.Claves = [ventana] {
        std::vector<int> claves;
        ::Claves(ventana->Raiz(), claves);
        return claves;
    };
    v.Cadena = [ventana] { return EsCadena(ventana->Raiz()); };
    v.Balanceado = [ventana] {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(*ventana->Raiz())>, AVL>)
            return AVL::Balanceado(const_cast<AVL*>(ventana->Raiz()));
        return true;
    };
    v.Balancea = std::is_same_v<std::remove_cvref_t<decltype(*ventana->Raiz())>, AVL>;
    return v;
}

Ventana VentanaNumero(int i)
{
    switch (i) {
    case 0:
        return De(Form1, "Insertar");
    case 1:
        return De(Form3, "InsertarPadre");
    case 2:
        return De(Form4, "InsertarAVL");
    default:
        return De(Form6, "Insertar");
    }
}

void Filas()
{
    QTest::addColumn<int>("ventana");
    QTest::newRow("Principal") << 0;
    QTest::newRow("Padre") << 1;
    QTest::newRow("AVL") << 2;
    QTest::newRow("A123") << 3;
}

QString Deshacer(QWidget* ventana)
{
    return Accion(ventana, QStringLiteral("Deshacer"))->text();
}

// Every change of the visit taken back: the empty tree the window opened with.
void DeshacerTodo(QWidget* ventana)
{
    QAction* deshacer = Accion(ventana, QStringLiteral("Deshacer"));
    while (deshacer->isEnabled())
        deshacer->trigger();
}

// Answers the Árbol al Azar dialog: the number, the keys and the order set as a student types
// them, then Aceptar; vista sees the dialog first.
void PedirAlAzar(QWidget* ventana, int cuantas, int menor, int mayor, int orden,
                 std::function<void(QDialog*)> vista = nullptr)
{
    Dialogos dialogos;
    dialogos.EnVentana("Árbol al Azar", [=](QWidget* w) {
        auto* dialogo = qobject_cast<QDialog*>(w);
        QVERIFY(dialogo);
        Hijo<QComboBox>(w, "Orden")->setCurrentIndex(orden);
        Hijo<QSpinBox>(w, "NumeroDeClaves")->setValue(cuantas);
        Hijo<QSpinBox>(w, "ClaveMenor")->setValue(menor);
        Hijo<QSpinBox>(w, "ClaveMayor")->setValue(mayor);
        if (vista)
            vista(dialogo);
        dialogo->accept();
    });
    Ejecutar(Accion(ventana, QStringLiteral("ArbolAlAzar")), dialogos);
}

void Varios(QWidget* ventana, const QString& texto)
{
    Dialogos dialogos;
    dialogos.Escribir("Insertar Varios", "Escriba los elementos, separados por espacios o comas", texto);
    Ejecutar(Accion(ventana, QStringLiteral("InsertarVarios")), dialogos);
}

// The letters after '&' in a menu's items: none twice.
bool LetrasUnicas(const QMenu* menu, QString& repetida)
{
    QSet<QChar> vistas;
    for (const QAction* item : menu->actions()) {
        const QString texto = item->text();
        const qsizetype i = texto.indexOf(QLatin1Char('&'));
        if (i < 0 || i + 1 >= texto.size())
            continue;
        const QChar letra = texto[i + 1].toLower();
        if (vistas.contains(letra)) {
            repetida = texto;
            return false;
        }
        vistas.insert(letra);
    }
    return true;
}

// Presses "Cancelar" in a progress dialog as soon as it shows, and notes what it showed.
class CancelarAvance : public QObject
{
public:
    CancelarAvance() { qApp->installEventFilter(this); }
    ~CancelarAvance() override { qApp->removeEventFilter(this); }

    QStringList Vistos;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        auto* avance = qobject_cast<QProgressDialog*>(objeto);
        if (!avance || evento->type() != QEvent::Show)
            return false;
        auto* boton = avance->findChild<QPushButton*>();
        Vistos << avance->windowTitle() + QStringLiteral(" [") + (boton ? boton->text() : QString()) + "]";
        if (boton)
            QTimer::singleShot(0, boton, [boton] { boton->click(); });
        return false;
    }
};

} // namespace

class PruebaHerramientas : public QObject
{
    Q_OBJECT

    Ventana v;

    void Abrir()
    {
        QFETCH(int, ventana);
        v = VentanaNumero(ventana);
        v.Widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(v.Widget));
        DeshacerTodo(v.Widget);
        QVERIFY(v.Claves().empty());
    }

    void Cerrar()
    {
        DeshacerTodo(v.Widget);
        v.Widget->hide();
    }

private slots:
    void theItemsStandWhereTheyBelong_data() { Filas(); }
    void theItemsStandWhereTheyBelong()
    {
        Abrir();
        QMenu* editar = v.Widget->findChild<QMenu*>(QStringLiteral("MenuEditar"));
        QStringList items;
        for (QAction* item : editar->actions())
            items << (item->isSeparator() ? QStringLiteral("|") : item->text());
        QCOMPARE(items, (QStringList{"&Deshacer", "&Rehacer", "|", "Árbol al &Azar..."}));
        QAction* insertar = Accion(v.Widget, v.Insertar);
        bool encontrado = false;
        for (QMenu* menu : v.Widget->findChildren<QMenu*>()) {
            const QList<QAction*> lista = menu->actions();
            const qsizetype i = lista.indexOf(insertar);
            if (i >= 0) {
                QCOMPARE(lista.value(i + 1)->text(), QStringLiteral("Insertar &Varios..."));
                encontrado = true;
            }
            QString repetida;
            QVERIFY2(LetrasUnicas(menu, repetida), qPrintable(menu->title() + ": " + repetida));
        }
        QVERIFY(encontrado);
        Cerrar();
    }

    // The keys asked for, distinct, in the range; an ordered sequence makes a chain where the tree
    // does not balance; the AVL window's tree is always in balance; one Deshacer step gives the
    // tree before back.
    void aRandomTreeReplacesTheTree_data()
    {
        QTest::addColumn<int>("ventana");
        QTest::addColumn<int>("orden");
        for (int ventana = 0; ventana < 4; ++ventana)
            for (int orden = 0; orden < 3; ++orden)
                QTest::addRow("%d/%d", ventana, orden) << ventana << orden;
    }
    void aRandomTreeReplacesTheTree()
    {
        Abrir();
        QFETCH(int, orden);
        Varios(v.Widget, "50 30");
        const std::vector<int> antes = v.Claves();
        PedirAlAzar(v.Widget, 40, 1, 99, orden);
        const std::vector<int> claves = v.Claves();
        QCOMPARE(claves.size(), std::size_t{40});
        QCOMPARE(std::set<int>(claves.begin(), claves.end()).size(), std::size_t{40});
        QVERIFY(claves.front() >= 1 && claves.back() <= 99);
        QCOMPARE(v.Cadena(), orden != 0 && !v.Balancea);
        QVERIFY(v.Balanceado());
        QCOMPARE(Deshacer(v.Widget), QStringLiteral("&Deshacer Árbol al Azar"));
        Accion(v.Widget, QStringLiteral("Deshacer"))->trigger();
        QCOMPARE(v.Claves(), antes);
        QCOMPARE(Deshacer(v.Widget), QStringLiteral("&Deshacer Insertar Varios"));
        Accion(v.Widget, QStringLiteral("Rehacer"))->trigger();
        QCOMPARE(v.Claves(), claves);
        Cerrar();
    }

    // A range too small grows to hold the keys: 200 keys of 1 to 99 are 1 to 200; the 2-3 window's
    // 11 keys of -5 to 5 leave -1 out. An ordered sequence takes no more than a chain may hold where
    // the tree does not balance, as the dialog says beside the number.
    void theRangeGrowsAndChainsAreBounded_data() { Filas(); }
    void theRangeGrowsAndChainsAreBounded()
    {
        Abrir();
        const bool sinMenosUno = v.Widget == Form6;
        int maximo = 0;
        bool limiteVisible = false;
        PedirAlAzar(v.Widget, sinMenosUno ? 11 : 200, sinMenosUno ? -5 : 1, sinMenosUno ? 5 : 99, 1, [&](QDialog* d) {
            maximo = Hijo<QSpinBox>(d, "NumeroDeClaves")->maximum();
            limiteVisible = !Hijo<QLabel>(d, "LimiteDeClaves")->isHidden();
            QCOMPARE(Hijo<QSpinBox>(d, "ClaveMayor")->value(), sinMenosUno ? 6 : 200);
        });
        std::vector<int> esperadas;
        if (sinMenosUno)
            esperadas = {-5, -4, -3, -2, 0, 1, 2, 3, 4, 5, 6};
        else
            for (int k = 1; k <= 200; ++k)
                esperadas.push_back(k);
        QCOMPARE(v.Claves(), esperadas);
        QCOMPARE(maximo, v.Balancea ? 1'000'000 : 4096);
        QCOMPARE(limiteVisible, !v.Balancea);
        Cerrar();
    }

    // Cancelled while it builds, the tree stays as it was and nothing is recorded.
    void cancellingLeavesTheOldTree_data() { Filas(); }
    void cancellingLeavesTheOldTree()
    {
        Abrir();
        Varios(v.Widget, "7 3 9");
        const std::vector<int> antes = v.Claves();
        const int espera = MenuVer::EsperaDelAvance();
        MenuVer::FijarEsperaDelAvance(0);
        CancelarAvance cancelar;
        PedirAlAzar(v.Widget, 300'000, 1, 99, 0);
        MenuVer::FijarEsperaDelAvance(espera);
        QCOMPARE(cancelar.Vistos, QStringList{"Árbol al Azar [Cancelar]"});
        QCOMPARE(v.Claves(), antes);
        QCOMPARE(Deshacer(v.Widget), QStringLiteral("&Deshacer Insertar Varios"));
        Cerrar();
    }

    // Spaces and commas part the elements; the whole list is one change.
    void manyKeysAreOneChange_data() { Filas(); }
    void manyKeysAreOneChange()
    {
        Abrir();
        Varios(v.Widget, "40");
        Varios(v.Widget, "20, 60 10,,  50");
        QCOMPARE(v.Claves(), (std::vector<int>{10, 20, 40, 50, 60}));
        QCOMPARE(Deshacer(v.Widget), QStringLiteral("&Deshacer Insertar Varios"));
        Accion(v.Widget, QStringLiteral("Deshacer"))->trigger();
        QCOMPARE(v.Claves(), (std::vector<int>{40}));
        Cerrar();
    }

    // A long list makes the tree in bulk, its nodes moved into preorder: the same keys, every
    // parent link pointing at the node's new place, the AVL factors kept, and it takes commands and
    // Deshacer as any tree does.
    void aLongListMakesATreeInBulk_data() { Filas(); }
    void aLongListMakesATreeInBulk()
    {
        Abrir();
        // The complete tree of 511 keys, level by level: the AVL tree stays balanced at every key.
        QStringList elementos;
        std::vector<int> esperadas;
        for (int nivel = 256; nivel >= 1; nivel /= 2) {
            for (int k = nivel; k < 512; k += 2 * nivel)
                elementos << QString::number(k);
        }
        for (int k = 1; k < 512; ++k)
            esperadas.push_back(k);
        Varios(v.Widget, elementos.join(' '));
        QCOMPARE(v.Claves(), esperadas);
        QVERIFY(v.Balanceado());
        if (v.Widget == Form3) {
            std::vector<const Arbin*> pendientes{Form3->Raiz()};
            while (!pendientes.empty()) {
                const Arbin* nodo = pendientes.back();
                pendientes.pop_back();
                for (const Arbin* hijo : {nodo->Izq.get(), nodo->Der.get()}) {
                    if (hijo) {
                        QCOMPARE(hijo->Padre, nodo);
                        pendientes.push_back(hijo);
                    }
                }
            }
        }
        Varios(v.Widget, "0");
        QCOMPARE(v.Claves().front(), 0);
        Accion(v.Widget, QStringLiteral("Deshacer"))->trigger();
        Accion(v.Widget, QStringLiteral("Deshacer"))->trigger();
        QVERIFY(v.Claves().empty());
        Cerrar();
    }

    // The first element that is no whole number ends the list with the conversion's error box, the
    // keys before it in; keys already there are named once, in one message at the end.
    void badAndRepeatedElements_data() { Filas(); }
    void badAndRepeatedElements()
    {
        Abrir();
        Varios(v.Widget, "20");
        {
            Dialogos dialogos;
            dialogos.Escribir("Insertar Varios", "Escriba los elementos, separados por espacios o comas",
                              "20 10 10 25 20");
            dialogos.Aceptar(Titulo, "Ya estaban en el árbol: 20, 10");
            Ejecutar(Accion(v.Widget, QStringLiteral("InsertarVarios")), dialogos);
        }
        QCOMPARE(v.Claves(), (std::vector<int>{10, 20, 25}));
        {
            Dialogos dialogos;
            dialogos.Escribir("Insertar Varios", "Escriba los elementos, separados por espacios o comas", "5 x5 7");
            dialogos.Error(Titulo, "'x5' is not a valid integer value.");
            Ejecutar(Accion(v.Widget, QStringLiteral("InsertarVarios")), dialogos);
        }
        QCOMPARE(v.Claves(), (std::vector<int>{5, 10, 20, 25}));
        Accion(v.Widget, QStringLiteral("Deshacer"))->trigger();
        QCOMPARE(v.Claves(), (std::vector<int>{10, 20, 25}));
        Cerrar();
    }

    // The AVL window: the list stops at the first key that leaves the tree out of balance; the next
    // key gets the window's refusal, and the keys so far stay, to be balanced.
    void theAvlWindowStopsOutOfBalance()
    {
        v = VentanaNumero(2);
        v.Widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(v.Widget));
        DeshacerTodo(v.Widget);
        {
            Dialogos dialogos;
            dialogos.Escribir("Insertar Varios", "Escriba los elementos, separados por espacios o comas",
                              "10 20 30 40");
            dialogos.Aceptar(Titulo, Refusal);
            Ejecutar(Accion(v.Widget, QStringLiteral("InsertarVarios")), dialogos);
        }
        QCOMPARE(v.Claves(), (std::vector<int>{10, 20, 30}));
        QVERIFY(!v.Balanceado());
        QCOMPARE(Deshacer(v.Widget), QStringLiteral("&Deshacer Insertar Varios"));
        {
            // Out of balance, the command refuses before its box.
            Dialogos dialogos;
            dialogos.Aceptar(Titulo, Refusal);
            Ejecutar(Accion(v.Widget, QStringLiteral("InsertarVarios")), dialogos);
        }
        Accion(v.Widget, QStringLiteral("BalancearAVL"))->trigger();
        QVERIFY(v.Balanceado());
        Cerrar();
    }

    // With Paso a Paso on, each key's insertion plays its steps in turn.
    void stepsPlayForEachKey()
    {
        v = VentanaNumero(0);
        v.Widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(v.Widget));
        DeshacerTodo(v.Widget);
        Varios(v.Widget, "50");
        QAction* pasos = Accion(v.Widget, QStringLiteral("PasoAPaso"));
        pasos->setChecked(true);
        Accion(v.Widget, QStringLiteral("VelocidadRapida"))->setChecked(true);
        QStringList ordenes;
        QLabel* franja = v.Widget->findChild<QLabel*>(QStringLiteral("FranjaPasos"));
        QTimer mirar;
        connect(&mirar, &QTimer::timeout, this, [&] {
            if (franja && franja->isVisible() && !ordenes.contains(franja->text().section(QLatin1Char(':'), 0, 0)))
                ordenes << franja->text().section(QLatin1Char(':'), 0, 0);
        });
        mirar.start(1);
        Varios(v.Widget, "30 70");
        mirar.stop();
        pasos->setChecked(false);
        QCOMPARE(v.Claves(), (std::vector<int>{30, 50, 70}));
        QVERIFY2(ordenes.size() >= 2, qPrintable(ordenes.join(" | ")));
        QCOMPARE(Deshacer(v.Widget), QStringLiteral("&Deshacer Insertar Varios"));
        Cerrar();
    }
};

QUELMIRA_PRUEBA(PruebaHerramientas)
#include "PruebaHerramientas.moc"
