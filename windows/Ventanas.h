#pragma once

#include <memory>

class QString;
class QWidget;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;

// The program's six windows, created once, in this order, with the main window first, and made
// known to each other: the main window opens the tree windows, which give way to it, and every tree
// window shows the About window. They live until the program ends.
class Ventanas
{
public:
    Ventanas();
    ~Ventanas();

    QWidget* Principal() const;

    // A tree file named when the program starts (as given, relative to the current folder or
    // full), opened in the window its extension belongs to, ".arb" the main window, ".avl" the AVL
    // window and ".a13" the 2-3 window, as that window's Abrir command opens a file its dialog
    // gives. The other windows open as their tree-type command opens them, and the main window
    // comes back when they close. A file of any other kind is named in a message that lists the
    // three kinds.
    void AbrirAlEmpezar(const QString& archivo);

    TForm1* Form1() const { return form1_.get(); }
    TForm2* Form2() const { return form2_.get(); }
    TForm3* Form3() const { return form3_.get(); }
    TForm4* Form4() const { return form4_.get(); }
    TForm5* Form5() const { return form5_.get(); }
    TForm6* Form6() const { return form6_.get(); }

private:
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TForm4> form4_;
    std::unique_ptr<TForm5> form5_;
    std::unique_ptr<TForm6> form6_;
};

// The program: the application object, the six windows, the event loop. A first argument names a
// tree file, which opens at start in the window of its kind (Ventanas::AbrirAlEmpezar); further
// arguments are ignored. Returns 0.
int EjecutarQuelmira(int& argc, char** argv);
