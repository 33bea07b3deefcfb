#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>

class QInputDialog;
class QMessageBox;
class QWidget;

// Answers the modal boxes and windows that a command opens, in the order they are expected; a
// progress dialog is left alone.
// Each expectation names the title and the text (prompt or message) that the box must show;
// a mismatch is written down and the box is still answered, so that the command can end.
//
//     Dialogos dialogos;
//     dialogos.Escribir("Insertar Elemento", "Digite elemento a insertar", "7");
//     dialogos.Aceptar("Quelmira", "No se pueden insertar elementos repetidos en el arbol");
//     accion->trigger();
//     QVERIFY2(dialogos.Cumplido(), qPrintable(dialogos.Informe()));
class Dialogos : public QObject
{
public:
    Dialogos();

    // An input box: type texto and press OK.
    void Escribir(const QString& titulo, const QString& indicacion, const QString& texto);
    // An input box: press Cancel.
    void Cancelar(const QString& titulo, const QString& indicacion);
    // A plain message box with a single OK button: press it.
    void Aceptar(const QString& titulo, const QString& texto);
    // A question box (question icon, Yes and No): press the given button.
    void Responder(const QString& titulo, const QString& texto, int boton);
    // The error box (error icon): press OK.
    void Error(const QString& titulo, const QString& texto);
    // A file dialog: type ruta as the file name and accept (a question it asks then is answered by what follows).
    void Archivo(const QString& titulo, const QString& ruta);
    // A modal window: run what the test wants to do there (it may close the window).
    void EnVentana(const QString& titulo, std::function<void(QWidget*)> accion);

    // Once the expected boxes are used up, answers whatever else comes: input boxes get texto,
    // file dialogs are cancelled, message and question boxes get their default button.
    void ResponderCualquiera(const QString& texto) { cualquiera_ = texto; }

    // Every expected box appeared, in order, with the expected title and text.
    bool Cumplido() const { return esperados_.empty() && fallos_.isEmpty(); }
    QString Informe() const;
    // The messages of the boxes seen so far, also unexpected ones.
    QStringList Vistos;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    struct Esperado
    {
        QString Titulo;
        QString Texto;
        std::function<void(QWidget*, Esperado&)> Responder;
    };

    void Revisar();
    // The input box the widget must be, with the expected prompt; what differs is written down,
    // and nothing is returned when it is no input box.
    QInputDialog* Entrada(QWidget* widget, const Esperado& e);
    // The message box the widget must be, with the expected text and icon (a QMessageBox::Icon);
    // what differs is written down, and nothing is returned when it is no message box.
    QMessageBox* Mensaje(QWidget* widget, const Esperado& e, const QString& clase, int icono, const QString& otroIcono);
    void Fallo(const QString& texto) { fallos_ << texto; }

    std::deque<Esperado> esperados_;
    QStringList fallos_;
    QTimer reloj_;
    QString cualquiera_;
    QList<QPointer<QWidget>> atendidos_; // answered and still on screen
};
