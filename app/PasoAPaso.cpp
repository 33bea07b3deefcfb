/*
 * Plays a command's steps one at a time in the tree window, with an explanation strip, playback
 * controls and a log of steps laid over the drawing area. Reproducir runs the whole playback
 * inside one call: for each step it lets the caller draw, shows the texts, and waits in a nested
 * event loop. The menu actions, the buttons, the timer and clicks in the log don't advance
 * anything themselves; through Pedir they leave the wanted step in pedido_ and end the wait, and
 * the loop goes there next. The log's model keeps the texts of the visit's commands and serves the
 * strip too. Speed, letter size and the option itself live in Ajustes, whose signals bring this
 * window's actions and widgets into line.
 */
#include "app/PasoAPaso.h"

#include "app/Ajustes.h"
#include "app/Mensajes.h"
#include "app/Reloj.h"
#include "app/VentanaArbol.h"

#include <QAbstractListModel>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The strip's and the controls' paper, and the space around them.
const QColor PapelDePasos(255, 248, 220);
constexpr int Margen = 3;

// The paper is a fixed pale colour, so the text is fixed to black as well: under a dark desktop
// theme the inherited text colour would be light on light. Without the automatic fill a child
// widget would let the drawing show through.
void Colorear(QWidget* control)
{
    control->setAutoFillBackground(true);
    QPalette colores = control->palette();
    colores.setColor(QPalette::Window, PapelDePasos);
    colores.setColor(QPalette::WindowText, Qt::black);
    colores.setColor(QPalette::ButtonText, Qt::black);
    control->setPalette(colores);
}

// The font of the explanations: at least 12 points (the node labels are 10 to 12), larger than the
// interface's, then Letra Grande's factor.
QFont FuenteDeExplicacion()
{
    QFont fuente = QApplication::font();
    // A font set in pixels reports a point size of -1; 9 points stand in for it. A base of 9 gives
    // max(12, 11) = 12 points, one of 11 gives 13, before the factor.
    const double base = fuente.pointSizeF() > 0 ? fuente.pointSizeF() : 9.0;
    fuente.setPointSizeF(std::max(12.0, base + 2.0) * PasoAPaso::FactorDeLetra());
    return fuente;
}

// The log's font, also used for the step count beside the buttons: a base of 9 points gives 10,
// one of 12 gives 13, then the same factor as the strip's.
QFont FuenteDeRegistro()
{
    QFont fuente = QApplication::font();
    const double base = fuente.pointSizeF() > 0 ? fuente.pointSizeF() : 9.0;
    fuente.setPointSizeF(std::max(10.0, base + 1.0) * PasoAPaso::FactorDeLetra());
    return fuente;
}

// What Icono can draw. Continuar has no button of its own: it takes the place of Pausar on the
// same button while the steps are paused.
enum class Figura
{
    Primero,
    Anterior,
    Pausar,
    Continuar,
    Siguiente,
    Terminar,
    Cerrar
};

// A control's picture, drawn here on a 16 × 16 grid at each usual pixel ratio, so that it stays
// sharp: plain bars and triangles in the text's colour.
QIcon Icono(Figura figura)
{
    QIcon icono;
    for (const qreal dpr : {1.0, 1.5, 2.0, 3.0}) {
        // The pixmap has more pixels as the ratio grows (24 a side at 1.5), but once its ratio is
        // set the painter works in logical units, so the shapes below keep their 0 to 16
        // coordinates at every size.
        QPixmap dibujo(qRound(16 * dpr), qRound(16 * dpr));
        dibujo.setDevicePixelRatio(dpr);
        dibujo.fill(Qt::transparent);
        QPainter pintor(&dibujo);
        pintor.setRenderHint(QPainter::Antialiasing);
        pintor.setPen(Qt::NoPen);
        pintor.setBrush(QColor(40, 40, 40));
        // The tip's x comes first, then the x of the upright side, so the order of the two decides
        // the direction: (5, 13) points left, (13, 4) points right. The tip's height is halfway
        // between top and bottom, 8 for the default 3 and 13.
        const auto triangulo = [&](qreal punta, qreal base, qreal arriba = 3, qreal abajo = 13) {
            pintor.drawPolygon(
                QPolygonF{QPointF(base, arriba), QPointF(punta, (arriba + abajo) / 2), QPointF(base, abajo)});
        };
        switch (figura) {
        case Figura::Primero:
            pintor.drawRect(QRectF(3, 3, 2, 10));
            triangulo(5, 13);
            break;
        case Figura::Anterior:
            triangulo(4, 12);
            break;
        case Figura::Pausar:
            pintor.drawRect(QRectF(4, 3, 3, 10));
            pintor.drawRect(QRectF(9, 3, 3, 10));
            break;
        case Figura::Continuar:
            triangulo(13, 4, 2, 14);
            break;
        case Figura::Siguiente:
            triangulo(11, 3);
            pintor.drawRect(QRectF(11, 3, 2, 10));
            break;
        case Figura::Terminar:
            pintor.drawRect(QRectF(4, 4, 8, 8));
            break;
        case Figura::Cerrar: {
            // The other figures are filled shapes without an outline; lines need the pen that was
            // turned off above.
            QPen pluma(QColor(40, 40, 40), 2);
            pintor.setPen(pluma);
            pintor.drawLine(QPointF(4, 4), QPointF(12, 12));
            pintor.drawLine(QPointF(12, 4), QPointF(4, 12));
            break;
        }
        }
        // The painter must let go of the pixmap before the icon takes it.
        pintor.end();
        icono.addPixmap(dibujo);
    }
    return icono;
}

} // namespace

// The strip: a label whose text is the plain explanation, which a screen reader reads as its name and
// is told of at every change, drawn as rich text with the numbers in bold, wrapped to the strip's
// width.
class PasoAPaso::Franja : public QLabel
{
public:
    explicit Franja(QWidget* padre)
        : QLabel(padre)
    {
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        // The document brings a margin of its own by default; at zero, Margen is the only space
        // round the text, as heightForWidth and paintEvent count it.
        documento_.setDocumentMargin(0);
    }

    // Keeps the text twice: plain in the label, for screen readers and for AplicarLetra to read
    // back, and as rich text in documento_, which is what gets painted. Text set through setText
    // alone would be announced but not drawn.
    void Fijar(const QString& texto)
    {
        setText(texto);
        documento_.setDefaultFont(font());
        documento_.setHtml(ConNumerosEnNegrita(texto));
        update();
    }

    // The document doesn't follow the label's font, so both are set; otherwise the height would be
    // reckoned with one font and the text drawn in another.
    void FijarFuente(const QFont& fuente)
    {
        setFont(fuente);
        documento_.setDefaultFont(fuente);
    }

    bool hasHeightForWidth() const override { return true; }
    // The height the text needs when wrapped to the width less both margins, never under one line
    // of the font. With ancho 300 the text gets 294 pixels; if it then stands 31.2 high, the
    // answer is 32 + 6 = 38. Colocar relies on this to let the strip grow upwards.
    int heightForWidth(int ancho) const override
    {
        documento_.setTextWidth(std::max(1, ancho - 2 * Margen));
        const int linea = QFontMetrics(font()).height();
        return std::max(linea, static_cast<int>(std::ceil(documento_.size().height()))) + 2 * Margen;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter pintor(this);
        // Set again at each painting, since heightForWidth may have last wrapped the shared
        // document to some other width.
        documento_.setTextWidth(std::max(1, width() - 2 * Margen));
        pintor.translate(Margen, Margen);
        QAbstractTextDocumentLayout::PaintContext contexto;
        contexto.palette = palette();
        // The document's layout takes its default colour from the Text role, whereas Colorear sets
        // WindowText; this carries the one over to the other.
        contexto.palette.setColor(QPalette::Text, palette().color(QPalette::WindowText));
        documento_.documentLayout()->draw(&pintor, contexto);
    }

private:
    // Mutable because measuring for a width, in a const method, has to wrap the document to it.
    mutable QTextDocument documento_;
};

// The log's rows: for each command, its name, then its steps, numbered from 1. The command being
// played asks its texts of texto as they are shown; once it ends, they are kept.
class PasoAPaso::Modelo : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    // A flat list: rows hang from the invalid root index only, so a valid parent has none.
    int rowCount(const QModelIndex& padre) const override { return padre.isValid() ? 0 : filas_; }

    QVariant data(const QModelIndex& indice, int papel) const override
    {
        if (!indice.isValid() || indice.row() >= filas_)
            return {};
        const auto [grupo, paso] = Lugar(indice.row());
        const Grupo& g = grupos_[grupo];
        // The whole text in a tip too, for a row wider than the log.
        if (papel == Qt::DisplayRole || papel == Qt::AccessibleTextRole || papel == Qt::ToolTipRole) {
            if (paso < 0)
                return g.Orden;
            return QStringLiteral("%1. %2").arg(paso + 1).arg(Texto(g, paso));
        }
        // Only a command's name gets a font here; the steps fall back on the list's own, which
        // AplicarLetra sets. That is why a change of letter size must also be announced for
        // FontRole.
        if (papel == Qt::FontRole && paso < 0) {
            QFont fuente = FuenteDeRegistro();
            fuente.setBold(true);
            return fuente;
        }
        return {};
    }

    // Adds a command as the last group, the one TextoActual, FilaDe and PasoDe refer to, so it
    // must run before a step is shown. The function texto is kept and called again whenever a row
    // is painted or copied, so it must go on answering for each step from 0 to cuantos - 1.
    void Empezar(const QString& orden, int cuantos, std::function<QString(int)> texto)
    {
        // A visit of many long commands keeps its latest ones: the oldest go first.
        constexpr int MaximoDeFilas = 300'000;
        // The 1 counts the row of the name: with 299,990 rows held, a command of 20 steps needs 21
        // and the oldest group goes. Whole groups are dropped, so a name is never parted from its
        // steps, and a command longer than the limit still enters once the log is empty.
        while (!grupos_.empty() && filas_ + cuantos + 1 > MaximoDeFilas) {
            const int quitadas = grupos_.front().Cuantos + 1;
            beginRemoveRows({}, 0, quitadas - 1);
            grupos_.erase(grupos_.begin());
            // The groups left move up by the rows removed; Lugar's search needs each Fila to be
            // the true row of its name.
            for (Grupo& g : grupos_)
                g.Fila -= quitadas;
            filas_ -= quitadas;
            endRemoveRows();
        }
        // The last row is inclusive, so this announces cuantos + 1 rows. The views require the
        // announcement before the change and endInsertRows after it.
        beginInsertRows({}, filas_, filas_ + cuantos);
        // A command not named is named by its place in the visit.
        const QString nombre
            = orden.isEmpty() ? QStringLiteral("Orden %1").arg(static_cast<qsizetype>(grupos_.size()) + 1) : orden;
        // The name's row is the old row count, so filas_ may grow only after this.
        grupos_.push_back({nombre, cuantos, filas_, std::move(texto)});
        filas_ += cuantos + 1;
        endInsertRows();
    }

    // A reset also makes the views forget their selection and current row, which would otherwise
    // point at rows that are gone.
    void Vaciar()
    {
        beginResetModel();
        grupos_.clear();
        filas_ = 0;
        endResetModel();
    }

    // The explanation of step paso of the command being played.
    QString TextoActual(int paso) const { return grupos_.empty() ? QString() : Texto(grupos_.back(), paso); }

    // The row of step paso of the command being played.
    int FilaDe(int paso) const { return grupos_.empty() ? -1 : grupos_.back().Fila + 1 + paso; }
    // The step of the command being played at a row; -1 for any other row.
    int PasoDe(int fila) const
    {
        if (grupos_.empty() || !grupos_.back().Texto)
            return -1;
        // With the name at row 10 and 5 steps, rows 11 to 15 give steps 0 to 4. Row 10 gives -1,
        // as do the rows of earlier commands, so a click there does nothing.
        const int paso = fila - grupos_.back().Fila - 1;
        return paso >= 0 && paso < grupos_.back().Cuantos ? paso : -1;
    }

    // The rows' texts, one to a line and with a line break at the end, in the log's order whatever
    // order they were selected in; the list is taken by value so that it can be filled and sorted
    // here. No rows given means all of them.
    QString Copia(QList<int> filas) const
    {
        if (filas.isEmpty()) {
            for (int fila = 0; fila < filas_; ++fila)
                filas << fila;
        }
        std::sort(filas.begin(), filas.end());
        QStringList lineas;
        for (int fila : std::as_const(filas))
            lineas << data(index(fila), Qt::DisplayRole).toString();
        return lineas.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }

private:
    // One command in the log. It takes Cuantos + 1 consecutive rows from Fila, and the groups
    // follow one another without gaps, in increasing Fila.
    struct Grupo
    {
        QString Orden;
        int Cuantos;
        int Fila; // the row of its name
        std::function<QString(int)> Texto; // asked while the log shows the command
    };

    static QString Texto(const Grupo& g, int paso) { return g.Texto(paso); }

    // The command of a row, and the step (-1 for the command's name).
    std::pair<std::size_t, int> Lugar(int fila) const
    {
        // Finds the first command that starts after the row; the one before it holds the row. With
        // names at rows 0 and 4, row 5 finds the end, index 2, so group 1 and step 5 - 4 - 1 = 0,
        // while row 4 gives step -1. The row must be one of the log's: the first group starts at
        // row 0, which keeps the subtraction from going below zero.
        const auto siguiente
            = std::upper_bound(grupos_.begin(), grupos_.end(), fila, [](int f, const Grupo& g) { return f < g.Fila; });
        const auto grupo = static_cast<std::size_t>(siguiente - grupos_.begin()) - 1;
        return {grupo, fila - grupos_[grupo].Fila - 1};
    }

    std::vector<Grupo> grupos_;
    int filas_ = 0;
};

// The log's list: Ctrl+C copies the selected rows, or all of them when none is, as plain text.
class PasoAPaso::Lista : public QListView
{
public:
    Lista(QWidget* padre, Modelo* modelo)
        : QListView(padre)
        , modelo_(modelo)
    { }

protected:
    bool event(QEvent* evento) override
    {
        // Copying here wins over any Ctrl+C of the window.
        if (evento->type() == QEvent::ShortcutOverride
            && static_cast<QKeyEvent*>(evento)->matches(QKeySequence::Copy)) {
            // Accepting the override makes Qt deliver the keys as an ordinary key press, which
            // keyPressEvent below then handles, instead of setting off a shortcut.
            evento->accept();
            return true;
        }
        return QListView::event(evento);
    }

    void keyPressEvent(QKeyEvent* evento) override
    {
        if (evento->matches(QKeySequence::Copy)) {
            QList<int> filas;
            for (const QModelIndex& indice : selectionModel()->selectedRows())
                filas << indice.row();
            QApplication::clipboard()->setText(modelo_->Copia(filas));
            evento->accept();
            return;
        }
        QListView::keyPressEvent(evento);
    }

private:
    Modelo* modelo_;
};

// Builds in an order that matters: the actions first, since the buttons connect to them; then the
// model, which the log's list is given; then strip, controls and log, which AplicarLetra sizes;
// and the connections to the settings last, so that the initial ticks set off nothing.
PasoAPaso::PasoAPaso(VentanaArbol* ventana, QMenu* menu, QWidget* area)
    : QObject(ventana)
    , ventana_(ventana)
    , area_(area)
{
    Ajustes& ajustes = Ajustes::Programa();
    menu->addSeparator();
    activar_ = new QAction(QStringLiteral("&Paso a Paso"), ventana);
    activar_->setObjectName(QStringLiteral("PasoAPaso"));
    activar_->setCheckable(true);
    activar_->setChecked(ajustes.PasoAPaso());
    menu->addAction(activar_);

    QMenu* velocidad = menu->addMenu(QStringLiteral("&Velocidad"));
    velocidad->setObjectName(QStringLiteral("MenuVelocidad"));
    velocidades_ = new QActionGroup(this);
    const struct
    {
        const char* nombre;
        const char* texto;
        Velocidad velocidad;
    } opciones[] = {{"Lenta", "&Lenta", Velocidad::Lenta},
                    {"Normal", "&Normal", Velocidad::Normal},
                    {"Rapida", "&Rápida", Velocidad::Rapida},
                    {"Manual", "&Manual", Velocidad::Manual}};
    for (const auto& opcion : opciones) {
        QAction* item = velocidad->addAction(QString::fromUtf8(opcion.texto));
        item->setObjectName(QStringLiteral("Velocidad") + QLatin1String(opcion.nombre));
        item->setCheckable(true);
        // The speed travels as an integer in the action's data, the same number the setting
        // stores; VelocidadElegida turns it back into the enumeration.
        item->setData(static_cast<int>(opcion.velocidad));
        item->setChecked(static_cast<int>(opcion.velocidad) == ajustes.Velocidad());
        velocidades_->addAction(item);
        // In an exclusive group a change toggles two actions, the one left and the one chosen;
        // only the chosen one writes the setting.
        connect(item, &QAction::toggled, this, [item](bool elegida) {
            if (elegida)
                Ajustes::Programa().FijarVelocidad(item->data().toInt());
        });
    }

    // These actions begin disabled and are enabled by Suspender and ActualizarControles once a
    // command plays. Being added to the window, their keys work even for those that are not in the
    // menu.
    const auto accion = [&](const char* nombre, const QString& texto, QKeySequence tecla) {
        auto* a = new QAction(texto, ventana);
        a->setObjectName(QLatin1String(nombre));
        if (!tecla.isEmpty())
            a->setShortcut(tecla);
        a->setEnabled(false);
        ventana->addAction(a);
        return a;
    };
    siguiente_ = accion("SiguientePaso", QStringLiteral("&Siguiente Paso"), QKeySequence(Qt::Key_F6));
    // On the last step this asks for cuantos_, one past the end, which finishes the playback.
    Conectar(siguiente_, [this] { Pedir(paso_ + 1, false); });
    menu->addAction(siguiente_);
    anterior_ = accion("PasoAnterior", QStringLiteral("Paso Anteri&or"), QKeySequence(Qt::SHIFT | Qt::Key_F6));
    // Going back also pauses; otherwise the timer would soon carry the student forward again.
    Conectar(anterior_, [this] {
        if (paso_ > 0)
            Pedir(paso_ - 1, true);
    });
    menu->addAction(anterior_);
    primero_ = accion("PrimerPaso", QStringLiteral("Primer Paso"), {});
    Conectar(primero_, [this] { Pedir(0, true); });
    pausar_ = accion("PausarPasos", QStringLiteral("Pausar"), QKeySequence(Qt::Key_F7));
    // The wait itself goes on: only the timer is stopped or started, so the step stays on show
    // either way.
    Conectar(pausar_, [this] {
        pausado_ = !pausado_;
        ActualizarControles();
        Programar();
    });
    terminar_ = accion("TerminarPasos", QStringLiteral("Terminar los Pasos"), QKeySequence(Qt::Key_Escape));
    // The flag ends Reproducir's loop without showing the steps that are left; Seguir wakes the
    // wait so that the loop gets to see it.
    Conectar(terminar_, [this] {
        sinPausas_ = true;
        Seguir();
    });

    menu->addSeparator();
    mostrarRegistro_ = new QAction(QStringLiteral("&Mostrar los Pasos"), ventana);
    mostrarRegistro_->setObjectName(QStringLiteral("MostrarPasos"));
    mostrarRegistro_->setCheckable(true);
    menu->addAction(mostrarRegistro_);
    ventana->addAction(mostrarRegistro_);
    letraGrande_ = new QAction(QStringLiteral("Letra &Grande"), ventana);
    letraGrande_->setObjectName(QStringLiteral("LetraGrande"));
    letraGrande_->setCheckable(true);
    letraGrande_->setChecked(ajustes.LetraGrande());
    menu->addAction(letraGrande_);
    ventana->addAction(letraGrande_);

    // Three passes, since the menu's own list holds neither the speeds, which are in the submenu,
    // nor the actions added only to the window, such as pausar_ and terminar_.
    for (QAction* a : menu->actions())
        ventana->PermitirMientrasEspera(a);
    for (QAction* a : velocidad->actions())
        ventana->PermitirMientrasEspera(a);
    for (QAction* a : {primero_, anterior_, pausar_, siguiente_, terminar_})
        ventana->PermitirMientrasEspera(a);

    modelo_ = new Modelo(this);
    franja_ = new Franja(area);
    franja_->setObjectName(QStringLiteral("FranjaPasos"));
    // No name of its own: a label's name is then its text, so a screen reader reads each step's
    // explanation, and the label tells it whenever the text changes, as it does at every step.
    franja_->setAccessibleDescription(QStringLiteral("Paso a paso"));
    Colorear(franja_);
    franja_->hide();
    CrearControles();
    CrearRegistro();
    AplicarLetra();

    area->installEventFilter(this);
    // A scroll bar that comes, goes or moves over the box's edge (a zoom while the steps wait)
    // moves the strip too.
    for (QScrollBar* barra : area->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
        barra->installEventFilter(this);

    pausa_ = new QTimer(this);
    pausa_->setObjectName(QStringLiteral("PausaPasos"));
    // One shot for one step: each wait starts it afresh through Programar.
    pausa_->setSingleShot(true);
    connect(pausa_, &QTimer::timeout, this, [this] { Pedir(paso_ + 1, false); });
    // While a command plays the log can't be emptied here, for the loop in Reproducir still reads
    // its last group; cerrada_ leaves that to the end of the playback, and Seguir wakes the wait
    // so that it comes.
    connect(ventana, &VentanaArbol::Cerrada, this, [this] {
        cerrada_ = true;
        // The log lists the steps of one visit.
        if (!reproduciendo_)
            modelo_->Vaciar();
        Seguir();
    });

    // The program's settings, the same in every window.
    connect(activar_, &QAction::toggled, this, [](bool activo) { Ajustes::Programa().FijarPasoAPaso(activo); });
    connect(letraGrande_, &QAction::toggled, this, [](bool grande) { Ajustes::Programa().FijarLetraGrande(grande); });
    // The setting's signal ticks the action, whose own signal writes the setting. The round stops
    // there, because setChecked with the state already held emits nothing.
    connect(&ajustes, &Ajustes::PasoAPasoCambiado, this, [this](bool activo) {
        activar_->setChecked(activo);
        // The log comes with the steps.
        if (activo)
            mostrarRegistro_->setChecked(true);
    });
    // A new speed takes effect on the step now waiting: the pause button is enabled or not, as
    // Manual has nothing to pause, and the timer starts over with the new duration or stops.
    connect(&ajustes, &Ajustes::VelocidadCambiada, this, [this](int elegida) {
        for (QAction* item : velocidades_->actions()) {
            if (item->data().toInt() == elegida)
                item->setChecked(true);
        }
        ActualizarControles();
        Programar();
    });
    connect(&ajustes, &Ajustes::LetraGrandeCambiada, this, [this](bool grande) {
        letraGrande_->setChecked(grande);
        AplicarLetra();
    });
    connect(mostrarRegistro_, &QAction::toggled, this, [this](bool mostrar) {
        if (!registro_)
            return;
        registro_->setVisible(mostrar);
        if (mostrar)
            ColocarRegistro();
    });
    // Comes after the connection above, as it is that handler which shows the log and places it.
    if (ajustes.PasoAPaso())
        mostrarRegistro_->setChecked(true);
}

PasoAPaso::~PasoAPaso() = default;

// The buttons hold no logic: a click triggers the action, and the action's enabled state is copied
// to the button. Enabling or disabling is therefore done on the actions alone.
void PasoAPaso::CrearControles()
{
    controles_ = new QWidget(area_);
    controles_->setObjectName(QStringLiteral("ControlesPasos"));
    controles_->setAccessibleName(QStringLiteral("Controles de los pasos"));
    Colorear(controles_);
    auto* fila = new QHBoxLayout(controles_);
    fila->setContentsMargins(Margen, 1, Margen, 1);
    fila->setSpacing(1);
    const struct
    {
        QAction* accion;
        const char* nombre;
        const char* texto;
        Figura figura;
    } botones[] = {{primero_, "BotonPrimerPaso", "Primer Paso", Figura::Primero},
                   {anterior_, "BotonPasoAnterior", "Paso Anterior", Figura::Anterior},
                   {pausar_, "BotonPausarPasos", "Pausar", Figura::Pausar},
                   {siguiente_, "BotonSiguientePaso", "Siguiente Paso", Figura::Siguiente},
                   {terminar_, "BotonTerminarPasos", "Terminar los Pasos", Figura::Terminar}};
    for (const auto& b : botones) {
        auto* boton = new QToolButton(controles_);
        boton->setObjectName(QLatin1String(b.nombre));
        boton->setAutoRaise(true);
        boton->setIcon(Icono(b.figura));
        boton->setToolTip(QString::fromUtf8(b.texto));
        boton->setAccessibleName(QString::fromUtf8(b.texto));
        // The keys stay with the window; the buttons are for the mouse.
        boton->setFocusPolicy(Qt::NoFocus);
        // The signal tells only of later changes, so the starting state has to be copied by hand.
        boton->setEnabled(b.accion->isEnabled());
        connect(b.accion, &QAction::enabledChanged, boton, &QWidget::setEnabled);
        connect(boton, &QToolButton::clicked, b.accion, &QAction::trigger);
        fila->addWidget(boton);
        if (b.accion == pausar_)
            botonPausar_ = boton;
    }
    cuenta_ = new QLabel(controles_);
    cuenta_->setObjectName(QStringLiteral("CuentaPasos"));
    cuenta_->setTextFormat(Qt::PlainText);
    fila->addSpacing(4);
    fila->addWidget(cuenta_);
    controles_->hide();
}

// Builds the log's frame: a title bar that eventFilter lets the mouse drag, and the list below it.
// It is placed only when shown, by ColocarRegistro.
void PasoAPaso::CrearRegistro()
{
    auto* marco = new QFrame(area_);
    registro_ = marco;
    marco->setObjectName(QStringLiteral("RegistroPasos"));
    marco->setAccessibleName(QStringLiteral("Pasos"));
    marco->setFrameShape(QFrame::StyledPanel);
    marco->setAutoFillBackground(true);
    auto* columna = new QVBoxLayout(marco);
    columna->setContentsMargins(1, 1, 1, 1);
    columna->setSpacing(0);

    tituloRegistro_ = new QWidget(registro_);
    tituloRegistro_->setObjectName(QStringLiteral("TituloPasos"));
    tituloRegistro_->setCursor(Qt::SizeAllCursor);
    Colorear(tituloRegistro_);
    auto* titulo = new QHBoxLayout(tituloRegistro_);
    titulo->setContentsMargins(Margen + 2, 1, 1, 1);
    auto* nombre = new QLabel(QStringLiteral("Pasos"), tituloRegistro_);
    QFont negrita = nombre->font();
    negrita.setBold(true);
    nombre->setFont(negrita);
    titulo->addWidget(nombre, 1);
    auto* cerrar = new QToolButton(tituloRegistro_);
    cerrar->setObjectName(QStringLiteral("CerrarPasos"));
    cerrar->setAutoRaise(true);
    cerrar->setIcon(Icono(Figura::Cerrar));
    cerrar->setIconSize(QSize(12, 12));
    cerrar->setToolTip(QStringLiteral("Cerrar los Pasos"));
    cerrar->setAccessibleName(QStringLiteral("Cerrar los Pasos"));
    cerrar->setFocusPolicy(Qt::NoFocus);
    // Unticks the menu's action rather than hiding the frame, so that the tick and the log agree;
    // the action's toggled handler does the hiding.
    connect(cerrar, &QToolButton::clicked, mostrarRegistro_, [this] { mostrarRegistro_->setChecked(false); });
    titulo->addWidget(cerrar);
    columna->addWidget(tituloRegistro_);
    tituloRegistro_->installEventFilter(this);

    lista_ = new Lista(registro_, modelo_);
    lista_->setObjectName(QStringLiteral("ListaPasos"));
    lista_->setAccessibleName(QStringLiteral("Pasos"));
    lista_->setAccessibleDescription(QStringLiteral("Los pasos de cada orden, numerados; Control+C los copia"));
    lista_->setModel(modelo_);
    // The view measures one row and takes the rest to be equal, which keeps a log of hundreds of
    // thousands of rows quick to lay out and scroll.
    lista_->setUniformItemSizes(true);
    lista_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista_->setTextElideMode(Qt::ElideRight);
    // Jumps to a step of the command being played and pauses there. Names and rows of earlier
    // commands give -1, and the step already on show is left alone, so its wait isn't cut short.
    const auto ir = [this](const QModelIndex& indice) {
        const int paso = modelo_->PasoDe(indice.row());
        if (reproduciendo_ && paso >= 0 && paso != paso_)
            Pedir(paso, true);
    };
    connect(lista_, &QListView::clicked, this, ir);
    connect(lista_, &QListView::activated, this, ir);
    columna->addWidget(lista_, 1);
    registro_->hide();
}

// False during a playback even with the option ticked, in keeping with Reproducir, which doesn't
// play one command inside another.
bool PasoAPaso::Activo() const
{
    return activar_->isChecked() && !reproduciendo_;
}

PasoAPaso::Velocidad PasoAPaso::VelocidadElegida() const
{
    const QAction* elegida = velocidades_->checkedAction();
    // No speed is ticked if the stored setting matches none of the four; Normal then applies.
    return elegida ? static_cast<Velocidad>(elegida->data().toInt()) : Velocidad::Normal;
}

// The pause after a step in milliseconds, before Reloj adjusts it. A negative value means no timer
// at all: the step waits for the student.
int PasoAPaso::Pausa(Velocidad velocidad)
{
    switch (velocidad) {
    case Velocidad::Lenta:
        return 1200;
    case Velocidad::Normal:
        return 600;
    case Velocidad::Rapida:
        return 200;
    case Velocidad::Manual:
        break;
    }
    return -1;
}

double PasoAPaso::FactorDeLetra()
{
    return Ajustes::Programa().FactorDeLetra();
}

// Turns a plain explanation into HTML with each whole number in bold. Digits inside a word, as in
// "x1", stay as they are, having no word boundary before them.
QString PasoAPaso::ConNumerosEnNegrita(const QString& texto)
{
    // A minus sign belongs to the number when it does not follow a word, a number or a bracket
    // ("-3", not the "-" of "3 - 1" or of "(3-1)").
    static const QRegularExpression numero(QStringLiteral("(?<![\\w)])-?\\b\\d+\\b|\\b\\d+\\b"));
    // Escaped before the search, so that the bold tags added below stay tags while a "<" in the
    // text stays text. The entities this makes contain no digits, so none of them is taken for a
    // number.
    const QString escapado = texto.toHtmlEscaped();
    QString rico;
    qsizetype desde = 0;
    for (auto encontrado = numero.globalMatch(escapado); encontrado.hasNext();) {
        const QRegularExpressionMatch n = encontrado.next();
        // The text since the previous match goes in unchanged; desde marks where that match ended,
        // and the tail after the last one is added on return.
        rico += escapado.mid(desde, n.capturedStart() - desde);
        rico += QStringLiteral("<b>") + n.captured() + QStringLiteral("</b>");
        desde = n.capturedEnd();
    }
    return rico + escapado.mid(desde);
}

// Returns only when the playback is over, and false only if the window was closed during it, so a
// caller must look before going on with the window. With no steps, or when called during another
// playback, it returns true at once and never calls mostrar. Since the student can go back,
// mostrar must be able to draw any step at any moment, not just the one after the last.
bool PasoAPaso::Reproducir(const QString& orden, int cuantos, std::function<QString(int)> texto,
                           std::function<void(int)> mostrar)
{
    if (cuantos <= 0 || reproduciendo_)
        return true;
    reproduciendo_ = true;
    sinPausas_ = false;
    cerrada_ = false;
    pausado_ = false;
    cuantos_ = cuantos;
    // Taken before the first step writes "Paso 1" over it, and put back once the loop ends.
    const QString mensaje = ventana_->TextoPanel(VentanaArbol::PanelMensajes);
    modelo_->Empezar(orden, cuantos, std::move(texto));
    Suspender(true);
    franja_->show();
    controles_->show();
    // Whatever a step throws, the window gets its commands back.
    struct AlTerminar
    {
        PasoAPaso* p;
        // Runs on every way out, exceptions included. The widgets are checked because the window
        // may have gone in the meantime.
        ~AlTerminar()
        {
            if (p->franja_) {
                p->franja_->hide();
                p->franja_->clear();
            }
            if (p->controles_)
                p->controles_->hide();
            if (p->cerrada_)
                p->modelo_->Vaciar();
            // Before Suspender, whose call to ActualizarControles goes by paso_: with -1 the
            // previous step is disabled and the count is left alone.
            p->paso_ = -1;
            p->Suspender(false);
            p->reproduciendo_ = false;
            // Now that the strip and the controls are hidden, the log may reach down to the area's
            // bottom again.
            if (p->registro_ && p->registro_->isVisible())
                p->ColocarRegistro();
        }
    } alTerminar{this};
    // The next step is whatever pedido_ holds. Among 5 steps, going back from step 3 makes it 2;
    // going on from step 4 makes it 5, which ends the loop.
    for (int i = 0; i < cuantos && !sinPausas_ && !cerrada_; i = pedido_) {
        paso_ = i;
        // Both are set before the step is shown, because showing it can already bring a request
        // through Pedir, which would be lost if they were reset afterwards.
        pedido_ = i + 1;
        pendiente_ = false;
        mostrar(i);
        Mostrar(i);
        // Unless the step was left as it showed (from its signal).
        if (!pendiente_ && !sinPausas_)
            Esperar();
    }
    // Also when the window closed meanwhile: its next visit starts with the panel as it was.
    ventana_->FijarPanel(VentanaArbol::PanelMensajes, mensaje);
    return !cerrada_;
}

// Texts first, places after: the strip's height depends on its explanation and the controls' width
// on the count, so Colocar must come after both. The signal goes last, when all is in place, since
// whoever receives it may ask for another step straight away.
void PasoAPaso::Mostrar(int paso)
{
    const QModelIndex fila = modelo_->index(modelo_->FilaDe(paso));
    franja_->Fijar(modelo_->TextoActual(paso));
    ventana_->FijarPanel(VentanaArbol::PanelMensajes, QStringLiteral("Paso %1").arg(paso + 1));
    ActualizarControles();
    Colocar();
    if (lista_) {
        // Setting the current row isn't a click, so it doesn't come back as a jump through the
        // list's connections.
        lista_->setCurrentIndex(fila);
        lista_->scrollTo(fila);
    }
    emit PasoMostrado(paso);
}

// Only notes the step wanted and ends the wait; Reproducir's loop makes the move. A request
// outside a playback is ignored. It can set the pause but not lift it, so going on by hand while
// paused stays paused.
void PasoAPaso::Pedir(int paso, bool pausar)
{
    if (!reproduciendo_)
        return;
    // cuantos_ itself is allowed, one more than the last step: with 8 steps, numbered 0 to 7,
    // asking for 8 finishes.
    pedido_ = std::clamp(paso, 0, cuantos_);
    pendiente_ = true;
    if (pausar)
        pausado_ = true;
    Seguir();
}

// Keeps the window alive, painting and answering, while Reproducir stands still at a step. It
// returns when Seguir quits the loop.
void PasoAPaso::Esperar()
{
    QEventLoop espera;
    // Set before Programar, which starts the timer only while a wait exists, and cleared before
    // the local loop is destroyed, so that Seguir can't reach a dead one.
    espera_ = &espera;
    Programar();
    espera.exec();
    // A timer left running after a jump by hand would fire during the next step and cut it short.
    pausa_->stop();
    espera_ = nullptr;
}

// Starts the current step's pause from the beginning, or stops it when paused, in Manual or with
// no wait under way. Resuming or changing the speed therefore gives the step a whole new pause,
// not the rest of the old one.
void PasoAPaso::Programar()
{
    const int pausa = Pausa(VelocidadElegida());
    if (espera_ && pausa >= 0 && !pausado_)
        pausa_->start(Reloj::Duracion(pausa));
    else
        pausa_->stop();
}

void PasoAPaso::Seguir()
{
    // Without a wait there is nothing to wake; a request made while a step is still being shown is
    // caught by pendiente_ in Reproducir.
    if (espera_)
        espera_->quit();
}

// Holds the window's commands for the playback and releases them after it, so each call with true
// needs its call with false; AlTerminar makes sure of the second.
void PasoAPaso::Suspender(bool suspender)
{
    if (suspender)
        ventana_->Retener();
    else
        ventana_->Soltar();
    siguiente_->setEnabled(suspender);
    terminar_->setEnabled(suspender);
    primero_->setEnabled(suspender);
    ActualizarControles();
}

void PasoAPaso::ActualizarControles()
{
    anterior_->setEnabled(reproduciendo_ && paso_ > 0);
    // In Manual every step waits: there is nothing to pause.
    const bool manual = VelocidadElegida() == Velocidad::Manual;
    pausar_->setEnabled(reproduciendo_ && !manual);
    // In Manual the button reads as not paused, but pausado_ keeps its value: back at a timed
    // speed, steps that had been paused are still paused.
    const bool pausado = pausado_ && !manual;
    const QString pausar = pausado ? QStringLiteral("Continuar") : QStringLiteral("Pausar");
    pausar_->setText(pausar);
    if (botonPausar_) {
        botonPausar_->setIcon(Icono(pausado ? Figura::Continuar : Figura::Pausar));
        botonPausar_->setToolTip(pausar);
        botonPausar_->setAccessibleName(pausar);
    }
    if (cuenta_ && paso_ >= 0)
        cuenta_->setText(QStringLiteral("Paso %1 de %2").arg(paso_ + 1).arg(cuantos_));
}

void PasoAPaso::AplicarLetra()
{
    franja_->FijarFuente(FuenteDeExplicacion());
    // Sets the same text again so that the document is laid out anew in the new font.
    franja_->Fijar(franja_->text());
    const QFont registro = FuenteDeRegistro();
    if (lista_)
        lista_->setFont(registro);
    if (cuenta_)
        cuenta_->setFont(registro);
    if (controles_) {
        // The icons grow with the letter: a factor of 1.5 makes them 24 pixels a side.
        const int lado = qRound(16 * FactorDeLetra());
        for (QToolButton* boton : controles_->findChildren<QToolButton*>())
            boton->setIconSize(QSize(lado, lado));
    }
    // The names' bold font is made in the model, so the list must be told to ask for it again; an
    // empty log has no first or last row to name.
    if (modelo_->rowCount({}) > 0)
        emit modelo_->dataChanged(modelo_->index(0), modelo_->index(modelo_->rowCount({}) - 1), {Qt::FontRole});
    if (franja_->isVisible())
        Colocar();
    if (registro_ && registro_->isVisible())
        ColocarRegistro();
    // The rows' new height moves them: the step shown stays in view.
    if (lista_ && paso_ >= 0)
        lista_->scrollTo(lista_->currentIndex());
}

int PasoAPaso::Fondo() const
{
    // Above a horizontal scroll bar that stands over the box's bottom edge.
    int fondo = area_->height();
    // Direct children only: the log's list stands inside the area too, and its own scroll bars
    // must not count.
    for (const QScrollBar* barra : area_->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
        if (barra->orientation() == Qt::Horizontal && barra->isVisible())
            fondo = barra->y();
    }
    return fondo;
}

int PasoAPaso::Derecha() const
{
    // Left of a vertical scroll bar that stands over the box's right edge.
    int derecha = area_->width();
    for (const QScrollBar* barra : area_->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
        if (barra->orientation() == Qt::Vertical && barra->isVisible())
            derecha = barra->x();
    }
    return derecha;
}

// Names a panel that the log must stay above. Its y is compared with the log's own limits, so it
// has to be in the area's coordinates. Watching its events makes the log move when the panel
// shows, hides or changes size; a second call replaces the panel the log makes room for.
void PasoAPaso::DejarSitioDebajo(QWidget* panel)
{
    debajo_ = panel;
    panel->installEventFilter(this);
}

// Puts the controls in the bottom right corner at their preferred size and gives the strip the
// rest of the width, bottom edges level. The log is placed last, as it ends where the strip
// begins.
void PasoAPaso::Colocar()
{
    if (!franja_ || !controles_)
        return;
    const int fondo = Fondo();
    const int derecha = Derecha();
    const QSize mando = controles_->sizeHint();
    QRect fila(0, fondo - mando.height(), derecha, mando.height());
    // Beside what stands over the area's bottom edge (the animation's button), not under it.
    int izquierda = 0;
    if (QWidget* panel = area_->parentWidget()) {
        for (const QWidget* encima : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // The area's siblings have positions in the parent's coordinates, so they are brought
            // into the area's before comparing.
            const QRect sobre(area_->mapFrom(panel, encima->pos()), encima->size());
            if (encima != area_ && encima->isVisible() && sobre.intersects(fila))
                izquierda = std::max(izquierda, sobre.right() + 5);
        }
    }
    const QRect controles(derecha - mando.width(), fondo - mando.height(), mando.width(), mando.height());
    const int ancho = std::max(1, controles.left() - izquierda);
    // Two lines, or more, grow upwards, still over the box.
    const int alto = std::clamp(franja_->heightForWidth(ancho), mando.height(), std::max(mando.height(), fondo));
    franja_->setGeometry(izquierda, fondo - alto, ancho, alto);
    controles_->setGeometry(controles);
    franja_->raise();
    controles_->raise();
    if (registro_ && registro_->isVisible())
        ColocarRegistro();
}

// Moves the log to the other side when it covers zona, given in the area's coordinates. In an area
// 900 wide, a log 300 wide at 596 has its centre past 450 and goes to 4; if a 60-pixel-wide figure
// stands at the left edge, it goes on to 64.
void PasoAPaso::Apartar(const QRect& zona)
{
    if (!registro_ || !registro_->isVisible() || !registro_->geometry().intersects(zona))
        return;
    QRect otro = registro_->geometry();
    const bool aLaDerecha = otro.center().x() > area_->width() / 2;
    otro.moveLeft(aLaDerecha ? 4 : std::max(0, Derecha() - otro.width() - 4));
    // On the left, right of what stands over the area there (the animation's figure).
    if (aLaDerecha && area_->parentWidget()) {
        QWidget* panel = area_->parentWidget();
        for (const QWidget* encima : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QRect sobre(area_->mapFrom(panel, encima->pos()), encima->size());
            if (encima != area_ && encima->isVisible() && sobre.intersects(otro))
                otro.moveLeft(sobre.right() + 5);
        }
    }
    // If the other side has no room or covers zona as well, the log stays where it was.
    if (otro.right() > Derecha() || otro.intersects(zona))
        return;
    registro_->move(otro.topLeft());
    // It stays where it went, as if the student had moved it.
    registroMovido_ = true;
}

void PasoAPaso::ColocarRegistro()
{
    if (!registro_)
        return;
    const int derecha = Derecha();
    // Above the strip and the controls while they show.
    int fondo = Fondo();
    if (franja_ && franja_->isVisible())
        fondo = std::min(fondo, franja_->y());
    if (controles_ && controles_->isVisible())
        fondo = std::min(fondo, controles_->y());
    if (debajo_ && debajo_->isVisible())
        fondo = std::min(fondo, debajo_->y() - 4);
    // A third of the area, held between 220 and 420 pixels times the letter factor, but never
    // wider than the room there is: at factor 1, an area 900 wide gives 300, one of 600 gives 220,
    // and one of 200 gives 192.
    const int ancho
        = std::min(std::max(1, derecha - 8),
                   std::clamp(area_->width() / 3, qRound(220 * FactorDeLetra()), qRound(420 * FactorDeLetra())));
    QRect zona = registro_->geometry();
    // Until it is moved, the log is put back at the top right with all the height available. Once
    // moved it keeps its place and height as far as they fit: it shrinks with the room but doesn't
    // grow back.
    if (!registroMovido_)
        zona = QRect(derecha - ancho - 4, 4, ancho, std::max(60, fondo - 8));
    zona.setSize(QSize(ancho, std::min(zona.height(), std::max(60, fondo - 8))));
    // Kept within the area, its title bar always within reach.
    zona.moveLeft(std::clamp(zona.left(), 0, std::max(0, derecha - zona.width())));
    // The outer maximum keeps the range valid when the log is taller than the room; its top then
    // stays at 0.
    zona.moveTop(std::clamp(zona.top(), 0, std::max(0, fondo - zona.height())));
    registro_->setGeometry(zona);
    registro_->raise();
}

// Listens to the log's title bar, the area, its scroll bars and the panel given to
// DejarSitioDebajo. Only the title bar's drag is consumed; everything else goes on to its receiver
// after the strip or the log has been placed again.
bool PasoAPaso::eventFilter(QObject* objeto, QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    // Nothing else concerns the player (the area's children come and go as the window goes).
    if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseMove && tipo != QEvent::Resize
        && tipo != QEvent::LayoutRequest && tipo != QEvent::Show && tipo != QEvent::Hide && tipo != QEvent::Move)
        return QObject::eventFilter(objeto, evento);
    if (objeto == tituloRegistro_ && registro_) {
        // The log's title bar moves it about the area.
        if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseMove)
            return QObject::eventFilter(objeto, evento);
        const auto* raton = static_cast<QMouseEvent*>(evento);
        if (tipo == QEvent::MouseButtonPress && raton->button() == Qt::LeftButton) {
            // Where inside the log it was gripped. While dragging, the corner is the mouse's place
            // less this: gripped at (10, 5) with the mouse at (200, 80), the log goes to (190,
            // 75), and ColocarRegistro then keeps it within the area.
            agarre_ = registro_->mapFromGlobal(raton->globalPosition().toPoint());
            return true;
        }
        if (tipo == QEvent::MouseMove && (raton->buttons() & Qt::LeftButton)) {
            registroMovido_ = true;
            registro_->move(area_->mapFromGlobal(raton->globalPosition().toPoint()) - agarre_);
            ColocarRegistro();
            return true;
        }
        return QObject::eventFilter(objeto, evento);
    }
    const bool delArea = objeto == area_ && (tipo == QEvent::Resize || tipo == QEvent::LayoutRequest);
    // Whatever else is watched and isn't the area, the scroll bars and the panel below the log,
    // matters only when it shows, hides, moves or changes size.
    const bool deBarra = objeto != area_
        && (tipo == QEvent::Show || tipo == QEvent::Hide || tipo == QEvent::Move || tipo == QEvent::Resize);
    if (delArea || deBarra) {
        // Colocar also places the log, so the log is handled alone only when no strip is showing.
        if (franja_ && franja_->isVisible())
            Colocar();
        else if (registro_ && registro_->isVisible())
            ColocarRegistro();
    }
    return QObject::eventFilter(objeto, evento);
}
