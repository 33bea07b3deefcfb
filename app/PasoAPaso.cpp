#include "app/PasoAPaso.h"

#include "app/Mensajes.h"
#include "app/Reloj.h"
#include "app/VentanaArbol.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

PasoAPaso::PasoAPaso(VentanaArbol* ventana, QMenu* menu, QWidget* area)
    : QObject(ventana)
    , ventana_(ventana)
    , area_(area)
{
    menu->addSeparator();
    activar_ = new QAction(QStringLiteral("&Paso a Paso"), ventana);
    activar_->setObjectName(QStringLiteral("PasoAPaso"));
    activar_->setCheckable(true);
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
        item->setData(static_cast<int>(opcion.velocidad));
        item->setChecked(opcion.velocidad == Velocidad::Normal);
        velocidades_->addAction(item);
    }

    siguiente_ = new QAction(QStringLiteral("&Siguiente Paso"), ventana);
    siguiente_->setObjectName(QStringLiteral("SiguientePaso"));
    siguiente_->setShortcut(Qt::Key_F6);
    siguiente_->setEnabled(false);
    Conectar(siguiente_, [this] { Seguir(); });
    menu->addAction(siguiente_);
    ventana->addAction(siguiente_);

    terminar_ = new QAction(QStringLiteral("Terminar los Pasos"), ventana);
    terminar_->setObjectName(QStringLiteral("TerminarPasos"));
    terminar_->setShortcut(Qt::Key_Escape);
    terminar_->setEnabled(false);
    Conectar(terminar_, [this] {
        sinPausas_ = true;
        Seguir();
    });
    ventana->addAction(terminar_);

    for (QAction* accion : menu->actions())
        ventana->PermitirMientrasEspera(accion);
    for (QAction* accion : velocidad->actions())
        ventana->PermitirMientrasEspera(accion);

    franja_ = new QLabel(area);
    franja_->setObjectName(QStringLiteral("FranjaPasos"));
    // No name of its own: a label's name is then its text, so a screen reader reads each step's
    // explanation, and the label tells it whenever the text changes, as it does at every step.
    franja_->setAccessibleDescription(QStringLiteral("Paso a paso"));
    franja_->setTextFormat(Qt::PlainText);
    franja_->setAutoFillBackground(true);
    franja_->setMargin(3);
    QPalette colores = franja_->palette();
    colores.setColor(QPalette::Window, QColor(255, 248, 220));
    colores.setColor(QPalette::WindowText, Qt::black);
    franja_->setPalette(colores);
    franja_->hide();
    area->installEventFilter(this);
    // A scroll bar that comes, goes or moves over the box's edge (a zoom while the steps wait)
    // moves the strip too.
    for (QScrollBar* barra : area->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
        barra->installEventFilter(this);

    pausa_ = new QTimer(this);
    pausa_->setObjectName(QStringLiteral("PausaPasos"));
    pausa_->setSingleShot(true);
    connect(pausa_, &QTimer::timeout, this, &PasoAPaso::Seguir);
    connect(ventana, &VentanaArbol::Cerrada, this, [this] {
        cerrada_ = true;
        Seguir();
    });
}

bool PasoAPaso::Activo() const
{
    return activar_->isChecked() && !reproduciendo_;
}

PasoAPaso::Velocidad PasoAPaso::VelocidadElegida() const
{
    const QAction* elegida = velocidades_->checkedAction();
    return elegida ? static_cast<Velocidad>(elegida->data().toInt()) : Velocidad::Normal;
}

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

bool PasoAPaso::Reproducir(int cuantos, const std::function<QString(int)>& mostrar)
{
    if (cuantos <= 0 || reproduciendo_)
        return true;
    reproduciendo_ = true;
    sinPausas_ = false;
    cerrada_ = false;
    const QString mensaje = ventana_->TextoPanel(VentanaArbol::PanelMensajes);
    Suspender(true);
    ColocarFranja();
    franja_->show();
    // Whatever a step throws, the window gets its commands back.
    struct AlTerminar
    {
        PasoAPaso* p;
        ~AlTerminar()
        {
            if (p->franja_) {
                p->franja_->hide();
                p->franja_->clear();
            }
            p->Suspender(false);
            p->reproduciendo_ = false;
        }
    } alTerminar{this};
    for (int i = 0; i < cuantos && !sinPausas_ && !cerrada_; ++i) {
        franja_->setText(mostrar(i));
        ventana_->FijarPanel(VentanaArbol::PanelMensajes, QStringLiteral("Paso %1").arg(i + 1));
        Esperar();
    }
    if (!cerrada_)
        ventana_->FijarPanel(VentanaArbol::PanelMensajes, mensaje);
    return !cerrada_;
}

bool PasoAPaso::Reproducir(const QString& /*orden*/, int cuantos, std::function<QString(int)> texto,
                           std::function<void(int)> mostrar)
{
    return Reproducir(cuantos, [&](int i) {
        mostrar(i);
        return texto(i);
    });
}

void PasoAPaso::Esperar()
{
    QEventLoop espera;
    espera_ = &espera;
    const int pausa = Pausa(VelocidadElegida());
    if (pausa >= 0)
        pausa_->start(Reloj::Duracion(pausa));
    espera.exec();
    pausa_->stop();
    espera_ = nullptr;
}

void PasoAPaso::Seguir()
{
    if (espera_)
        espera_->quit();
}

void PasoAPaso::Suspender(bool suspender)
{
    if (suspender)
        ventana_->Retener();
    else
        ventana_->Soltar();
    siguiente_->setEnabled(suspender);
    terminar_->setEnabled(suspender);
}

void PasoAPaso::ColocarFranja()
{
    // Above a horizontal scroll bar that stands over the box's bottom edge.
    int fondo = area_->height();
    for (const QScrollBar* barra : area_->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
        if (barra->orientation() == Qt::Horizontal && barra->isVisible())
            fondo = barra->y();
    }
    const int alto = franja_->sizeHint().height();
    QRect franja(0, fondo - alto, area_->width(), alto);
    // Beside what stands over the area's bottom edge (the animation's button), not under it.
    if (QWidget* panel = area_->parentWidget()) {
        for (const QWidget* encima : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QRect sobre(area_->mapFrom(panel, encima->pos()), encima->size());
            if (encima != area_ && encima->isVisible() && sobre.intersects(franja))
                franja.setLeft(std::max(franja.left(), sobre.right() + 5));
        }
    }
    franja_->setGeometry(franja);
    franja_->raise();
}

bool PasoAPaso::eventFilter(QObject* objeto, QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    const bool delArea = objeto == area_ && (tipo == QEvent::Resize || tipo == QEvent::LayoutRequest);
    const bool deBarra = objeto != area_
        && (tipo == QEvent::Show || tipo == QEvent::Hide || tipo == QEvent::Move || tipo == QEvent::Resize);
    if ((delArea || deBarra) && franja_ && franja_->isVisible())
        ColocarFranja();
    return QObject::eventFilter(objeto, evento);
}
