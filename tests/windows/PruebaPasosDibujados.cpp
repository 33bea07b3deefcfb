#include "Prueba.h"
#include "app/CajaDibujo.h"
#include "windows/AVLForm.h"
#include "windows/Arboles.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <vector>

// What the drawing shows at each step of a command played in Manual mode: the tree the step tells
// of (each step carries its own), its rings in view, and the totals at the end.

namespace {

// A step as the student sees it: the strip's explanation and the drawing, in the words the
// drawing gives screen readers ("Nivel 1: 30. Nivel 2: 20.").
struct Visto
{
    QString Texto;
    QString Dibujo;
};

// Plays the next command's steps one by one with Siguiente Paso, and keeps each as seen; enCadaPaso
// runs at every step, while it shows.
class Espectador : public QObject
{
public:
    explicit Espectador(VentanaArbol* ventana)
        : ventana_(ventana)
    {
        Accion(ventana, QStringLiteral("PasoAPaso"))->setChecked(true);
        Accion(ventana, QStringLiteral("VelocidadManual"))->setChecked(true);
        connect(&reloj_, &QTimer::timeout, this, [this] { Mirar(); });
        reloj_.start(5);
    }

    ~Espectador() override
    {
        Accion(ventana_, QStringLiteral("PasoAPaso"))->setChecked(false);
        Accion(ventana_, QStringLiteral("VelocidadNormal"))->setChecked(true);
    }

    QList<Visto> Pasos;
    std::function<void()> EnCadaPaso;

private:
    void Mirar()
    {
        auto* franja = ventana_->findChild<QLabel*>(QStringLiteral("FranjaPasos"));
        if (!franja || !franja->isVisible() || qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            return;
        const QString panel = ventana_->TextoPanel(VentanaArbol::PanelMensajes);
        if (panel == panel_)
            return;
        panel_ = panel;
        Pasos << Visto{QTextDocumentFragment::fromHtml(franja->text()).toPlainText(), Caja(ventana_)->Descripcion()};
        if (EnCadaPaso)
            EnCadaPaso();
        Accion(ventana_, QStringLiteral("SiguientePaso"))->trigger();
    }

    VentanaArbol* ventana_;
    QString panel_;
    QTimer reloj_;
};

const QList<int> Dieciocho = {50, 30, 70, 20, 40, 60, 80, 10, 25, 35, 45, 55, 65, 75, 85, 5, 42, 90};

} // namespace

class PruebaPasosDibujados : public QObject
{
    Q_OBJECT

    Alumno principal{Form1};

private slots:
    void init()
    {
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        principal.Construir({});
    }

    // Balancear after 30, 10 and 20: the double rotation shows the chain 30-20-10 after its
    // first rotation, then the balanced tree.
    void aDoubleRotationShowsItsMiddleTree()
    {
        Form4->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form4));
        Alumno avl(Form4, "AVL");
        avl.Construir({30, 10, 20});
        {
            Espectador espectador(Form4);
            Accion(Form4, "BalancearAVL")->trigger();
            QStringList dibujos;
            for (const Visto& visto : espectador.Pasos)
                dibujos << visto.Dibujo;
            const qsizetype cadena = dibujos.indexOf("Nivel 1: 30. Nivel 2: 20. Nivel 3: 10.");
            QVERIFY2(cadena > 0, qPrintable(dibujos.join('\n')));
            QVERIFY(dibujos.indexOf("Nivel 1: 20. Nivel 2: 10, 30.") > cadena);
            QVERIFY(espectador.Pasos.last().Texto.endsWith("En total: 2 rotaciones"));
        }
        QCOMPARE(Forma(Form4->Raiz()), QStringLiteral("20(10,30)"));
        Form4->close();
    }

    // Deleting 40, which has two children: a step shows its node reading 42 beside the old 42;
    // the next steps the tree without the old one; the window's tree changes at the end.
    void aSuccessorsValueIsDrawnWhereItGoes()
    {
        principal.Insertar(Dieciocho);
        const QString antes = Preorden(Form1->Raiz());
        {
            Espectador espectador(Form1);
            espectador.EnCadaPaso = [&] { QCOMPARE(Preorden(Form1->Raiz()), antes); };
            Vuelo vuelo(Form1);
            principal.Eliminar(40);
            const auto toma = std::find_if(espectador.Pasos.begin(), espectador.Pasos.end(), [](const Visto& v) {
                return v.Texto.startsWith("El nodo del 40 toma el valor 42");
            });
            QVERIFY(toma != espectador.Pasos.end());
            QVERIFY2(toma->Dibujo.contains("42, 30") || toma->Dibujo.count(QRegularExpression("\\b42\\b")) == 2,
                     qPrintable(toma->Dibujo));
            QVERIFY(!toma->Dibujo.contains(QRegularExpression("\\b40\\b")));
            QVERIFY(espectador.Pasos.last().Dibujo.count(QRegularExpression("\\b42\\b")) == 1);
            QVERIFY2(espectador.Pasos.last().Texto.endsWith("En total: 5 comparaciones"),
                     qPrintable(espectador.Pasos.last().Texto));
        }
        QCOMPARE(
            Preorden(Form1->Raiz()),
            QStringLiteral("50 , 30 , 20 , 10 , 5 , 25 , 42 , 35 , 45 , 70 , 60 , 55 , 65 , 80 , 75 , 85 , 90 , "));
    }

    // Inorden step by step visits the keys in increasing order and ends with its total; the field
    // fills at the end, and its tip holds the whole sequence.
    void inorderVisitsTheKeysInOrder()
    {
        principal.Insertar(Dieciocho);
        QList<int> visitados;
        {
            Espectador espectador(Form1);
            Accion(Form1, "Inorden")->trigger();
            for (const Visto& visto : espectador.Pasos) {
                const auto encontrado = QRegularExpression("^Visito el (-?\\d+)").match(visto.Texto);
                if (encontrado.hasMatch())
                    visitados << encontrado.captured(1).toInt();
            }
            QVERIFY(espectador.Pasos.last().Texto.endsWith("En total: 18 nodos visitados"));
        }
        QList<int> ordenados = Dieciocho;
        std::sort(ordenados.begin(), ordenados.end());
        QCOMPARE(visitados, ordenados);
        QLineEdit* campo = Campo(Form1, "Edit1");
        QVERIFY(campo->text().startsWith("5 , 10 , 20 , "));
        QVERIFY(campo->toolTip().contains("5, 10, 20, 25"));
    }

    // In the default layout, which fills the box's width, a ring on the right under the log: the
    // log steps aside, and every node the search compares stays clear of it.
    void theLogStepsAsideFromTheRings()
    {
        principal.Insertar(Dieciocho);
        QList<bool> despejados;
        {
            Espectador espectador(Form1);
            Accion(Form1, "MostrarPasos")->setChecked(true);
            espectador.EnCadaPaso = [&] {
                const auto comparo
                    = QRegularExpression("^Comparo -?\\d+ con (-?\\d+)").match(espectador.Pasos.last().Texto);
                if (!comparo.hasMatch())
                    return;
                const Arbin* nodo = Arbin::BuscarNodo(const_cast<Arbin*>(Form1->Raiz()), comparo.captured(1).toInt());
                const QRect enCaja(Caja(Form1)->EnCaja(QPoint(nodo->X, nodo->Y)), QSize(32, 32));
                despejados << !Hijo<QWidget>(Form1, "RegistroPasos")->geometry().intersects(enCaja);
            };
            Dialogos dialogos;
            dialogos.Escribir("Buscar Elemento", "Digite elemento a buscar", "85");
            dialogos.Aceptar("Quelmira", "El elemento '85' se encontró en el árbol");
            principal.Ejecutar("Buscar", dialogos);
        }
        QCOMPARE(despejados, QList<bool>(3, true));
    }

    // On a tree of 1,000 nodes, every node a search compares is in view while its step shows.
    void theViewFollowsTheRings()
    {
        std::vector<int> claves(1000);
        std::iota(claves.begin(), claves.end(), 1);
        std::shuffle(claves.begin(), claves.end(), std::mt19937(7));
        for (int clave : claves)
            Form1->InsertarElemento(clave);
        Accion(Form1, "RepartirSinEncimar")->setChecked(true);
        // The deepest node, far from the top-left corner where the view starts.
        const Arbin* hondo = Form1->Raiz();
        std::function<int(const Arbin*)> altura
            = [&altura](const Arbin* n) { return n ? 1 + std::max(altura(n->Izq.get()), altura(n->Der.get())) : 0; };
        while (hondo->Izq || hondo->Der)
            hondo = altura(hondo->Izq.get()) >= altura(hondo->Der.get()) ? hondo->Izq.get() : hondo->Der.get();
        QList<bool> enVista;
        {
            Espectador espectador(Form1);
            espectador.EnCadaPaso = [&] {
                const auto comparo
                    = QRegularExpression("^Comparo -?\\d+ con (-?\\d+)").match(espectador.Pasos.last().Texto);
                if (!comparo.hasMatch())
                    return;
                const Arbin* nodo = Arbin::BuscarNodo(const_cast<Arbin*>(Form1->Raiz()), comparo.captured(1).toInt());
                const Zona visible = Caja(Form1)->Visible();
                enVista << (nodo && nodo->X >= visible.X1 && nodo->X + 32 <= visible.X2 && nodo->Y >= visible.Y1
                            && nodo->Y + 32 <= visible.Y2);
            };
            Dialogos dialogos;
            dialogos.Escribir("Buscar Elemento", "Digite elemento a buscar", QString::number(hondo->Info));
            dialogos.Aceptar("Quelmira", QStringLiteral("El elemento '%1' se encontró en el árbol").arg(hondo->Info));
            principal.Ejecutar("Buscar", dialogos);
        }
        Accion(Form1, "RepartirSinEncimar")->setChecked(false);
        QVERIFY(enVista.size() > 5);
        QCOMPARE(enVista, QList<bool>(enVista.size(), true));
    }
};

QUELMIRA_PRUEBA(PruebaPasosDibujados)
#include "PruebaPasosDibujados.moc"
