#pragma once

#include <memory>

class QWidget;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;

// The program's six windows, created once, in this order, with the main window first: the later
// ones read the main window's Directorio while they are built. They live until the program ends.
class Ventanas
{
public:
    Ventanas();
    ~Ventanas();

    QWidget* Principal() const;

private:
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TForm4> form4_;
    std::unique_ptr<TForm5> form5_;
    std::unique_ptr<TForm6> form6_;
};

// Each window as the others reach it; set while Ventanas exists.
extern TForm1* Form1;
extern TForm2* Form2;
extern TForm3* Form3;
extern TForm4* Form4;
extern TForm5* Form5;
extern TForm6* Form6;

// The program: the application object, the six windows, the event loop. Returns 0.
int EjecutarQuelmira(int& argc, char** argv);
