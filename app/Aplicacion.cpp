#include "app/Aplicacion.h"

#include "Version.h"
#include "app/IconoDiferido.h"
#include "app/Mensajes.h"
#include "app/VentanaArbol.h"
#include "app/VisorAyuda.h"

#include <QDir>
#include <QIcon>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <exception>
#include <utility>

class QEvent;
class QStyleOption;

namespace {
QString archivoAyuda;

// The window icon, one file per size, each decoded only when the window system first asks for a
// size it serves: the largest needed is the smallest file at least as large, else the largest file.
class IconoDeVentana : public QIconEngine
{
public:
    explicit IconoDeVentana(QList<int> lados)
        : lados_(std::move(lados))
        , iconos_(lados_.size())
    { }

    void paint(QPainter* pintor, const QRect& rect, QIcon::Mode modo, QIcon::State estado) override
    {
        const qreal escala = pintor->device() ? pintor->device()->devicePixelRatioF() : 1.0;
        Para(qRound(std::max(rect.width(), rect.height()) * escala)).paint(pintor, rect, Qt::AlignCenter, modo, estado);
    }
    QPixmap pixmap(const QSize& tamano, QIcon::Mode modo, QIcon::State estado) override
    {
        return Para(std::max(tamano.width(), tamano.height())).pixmap(tamano, modo, estado);
    }
    QPixmap scaledPixmap(const QSize& tamano, QIcon::Mode modo, QIcon::State estado, qreal escala) override
    {
        return Para(qRound(std::max(tamano.width(), tamano.height()) * escala)).pixmap(tamano, escala, modo, estado);
    }
    QSize actualSize(const QSize& tamano, QIcon::Mode modo, QIcon::State estado) override
    {
        return Para(std::max(tamano.width(), tamano.height())).actualSize(tamano, modo, estado);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> tamanos;
        for (int lado : lados_)
            tamanos << QSize(lado, lado);
        return tamanos;
    }
    bool isNull() override { return lados_.isEmpty(); }
    QIconEngine* clone() const override { return new IconoDeVentana(lados_); }

private:
    QIcon& Para(int lado)
    {
        qsizetype elegido = lados_.size() - 1;
        for (qsizetype i = 0; i < lados_.size(); ++i) {
            if (lados_[i] >= lado) {
                elegido = i;
                break;
            }
        }
        if (iconos_[elegido].isNull())
            iconos_[elegido] = QIcon(QStringLiteral(":/imagenes/icono/icono-%1.png").arg(lados_[elegido]));
        return iconos_[elegido];
    }

    QList<int> lados_; // ascending
    QList<QIcon> iconos_;
};

// The application's style, unchanged but for the overflow buttons of the menu bars and toolbars:
// every bar makes one, and the windows' bars always fit, so their pictures wait until one shows.
class Estilo : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap cual, const QStyleOption* opcion, const QWidget* widget) const override
    {
        if (cual == SP_ToolBarHorizontalExtensionButton || cual == SP_ToolBarVerticalExtensionButton)
            return QIcon(new IconoDiferido([estilo = QPointer<QStyle>(baseStyle()), cual] {
                return estilo ? estilo->standardIcon(cual) : QIcon();
            }));
        return QProxyStyle::standardIcon(cual, opcion, widget);
    }
};

} // namespace

Aplicacion::Aplicacion(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // The pictures live in a static library; make sure they are linked in and registered.
    Q_INIT_RESOURCE(imagenes);
    const QString carpeta = Carpeta();
    setApplicationName(QStringLiteral("Quelmira"));
    setApplicationVersion(QStringLiteral(QUELMIRA_VERSION));
    archivoAyuda = carpeta + QDir::toNativeSeparators(QStringLiteral("AYUDA/VELUNDRA.HLP"));
    setQuitOnLastWindowClosed(false);

    setStyle(new Estilo(QStyleFactory::create(style()->name())));

    // The sizes a title bar and a task switcher show; the desktop's menus take the installed theme's.
    setWindowIcon(QIcon(new IconoDeVentana({16, 24, 32, 48, 64})));

    auto* traduccion = new QTranslator(this);
    if (traduccion->load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(traduccion);
}

Aplicacion::~Aplicacion() = default;

VisorAyuda& Aplicacion::Ayuda()
{
    auto* aplicacion = static_cast<Aplicacion*>(instance());
    if (!aplicacion->ayuda_)
        aplicacion->ayuda_ = std::make_unique<VisorAyuda>();
    return *aplicacion->ayuda_;
}

VisorAyuda* Aplicacion::AyudaHecha()
{
    return static_cast<Aplicacion*>(instance())->ayuda_.get();
}

QString Aplicacion::Carpeta()
{
    return QDir::toNativeSeparators(applicationDirPath() + QLatin1Char('/'));
}

QString Aplicacion::ArchivoAyuda()
{
    return archivoAyuda;
}

bool Aplicacion::notify(QObject* receptor, QEvent* evento)
{
    try {
        return QApplication::notify(receptor, evento);
    } catch (...) {
        MostrarExcepcion();
    }
    return false;
}

int Aplicacion::Ejecutar(QWidget* principal, const std::function<void()>& empezar)
{
    if (auto* ventana = qobject_cast<VentanaArbol*>(principal))
        connect(ventana, &VentanaArbol::Cerrada, this, &QApplication::quit);
    principal->showMaximized();
    // From inside the event loop, as a command runs: it may open a window of its own and wait.
    if (empezar)
        QTimer::singleShot(0, principal, [empezar] { Proteger(empezar); });
    exec();
    return 0;
}

void Aplicacion::MostrarExcepcion()
{
    Proteger([] { throw; });
}
