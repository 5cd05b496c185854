#include "frame/ImagensVeiculos.h"

#include <algorithm>
#include <vector>

#include "platform/vcl/ImgList.h"

using namespace vcl;

namespace {

constexpr TColor kContorno = RGB(55, 55, 60);
constexpr TColor kCabine = RGB(190, 38, 38);
constexpr TColor kBau = RGB(238, 240, 244);
constexpr TColor kFaixa = RGB(30, 90, 170);
constexpr TColor kVidro = RGB(150, 200, 232);
constexpr TColor kPneu = RGB(36, 36, 38);
constexpr TColor kCubo = RGB(175, 175, 180);
constexpr TColor kChassi = RGB(80, 80, 86);
constexpr TColor kFrio = RGB(120, 130, 142);
constexpr TColor kFarol = RGB(250, 222, 90);
constexpr TColor kLanterna = RGB(210, 30, 30);
constexpr TColor kSulco = RGB(96, 96, 100);
constexpr TColor kRecape = RGB(78, 60, 48);

// Shapes on a canvas, mirrored left to right when asked (the right side of a vehicle drawn as
// its left one).
class Desenho {
 public:
  Desenho(TCanvas& c, int largura, bool espelha) : c_(c), largura_(largura), espelha_(espelha) {}

  void Ret(int x1, int y1, int x2, int y2, TColor fundo, TColor contorno = kContorno) {
    Prepara(fundo, contorno);
    c_.Rectangle(E(x1, x2), y1, D(x1, x2), y2);
  }
  void RetR(int x1, int y1, int x2, int y2, int raio, TColor fundo, TColor contorno = kContorno) {
    Prepara(fundo, contorno);
    c_.RoundRect(E(x1, x2), y1, D(x1, x2), y2, raio, raio);
  }
  void Elipse(int x1, int y1, int x2, int y2, TColor fundo, TColor contorno = kContorno) {
    Prepara(fundo, contorno);
    c_.Ellipse(E(x1, x2), y1, D(x1, x2), y2);
  }
  void Poligono(std::vector<TPoint> pontos, TColor fundo, TColor contorno = kContorno) {
    Prepara(fundo, contorno);
    for (TPoint& p : pontos) p.X = X(p.X);
    c_.Polygon(pontos);
  }
  void Linha(int x1, int y1, int x2, int y2, TColor cor, int espessura = 1) {
    c_.Pen = TPen{cor, espessura};
    c_.MoveTo(X(x1), y1);
    c_.LineTo(X(x2), y2);
  }
  // A wheel seen from the side: the tyre and its hub.
  void Roda(int cx, int cy, int raio) {
    Elipse(cx - raio, cy - raio, cx + raio, cy + raio, kPneu, kPneu);
    const int cubo = raio * 5 / 11;
    Elipse(cx - cubo, cy - cubo, cx + cubo, cy + cubo, kCubo);
  }

 private:
  void Prepara(TColor fundo, TColor contorno) {
    c_.Brush = TBrush{fundo, false};
    c_.Pen = TPen{contorno, 1};
  }
  int X(int x) const { return espelha_ ? largura_ - 1 - x : x; }
  // Left and right (exclusive) of a box given left to right.
  int E(int x1, int x2) const { return espelha_ ? largura_ - x2 : x1; }
  int D(int x1, int x2) const { return espelha_ ? largura_ - x1 : x2; }

  TCanvas& c_;
  int largura_;
  bool espelha_;
};

// A cab seen from its left side, its front at `frente`, standing on the chassis line.
void Cabine(Desenho& d, int frente, int comprimento, int topo) {
  const int base = 118;
  d.Poligono({{frente, base},
              {frente, topo + 20},
              {frente + 9, topo},
              {frente + comprimento, topo},
              {frente + comprimento, base}},
             kCabine);
  d.Poligono({{frente + 6, topo + 22},
              {frente + 12, topo + 6},
              {frente + comprimento * 2 / 3, topo + 6},
              {frente + comprimento * 2 / 3, topo + 22}},
             kVidro);
  d.Linha(frente + comprimento * 2 / 3 + 3, topo + 4, frente + comprimento * 2 / 3 + 3, base - 4,
          kContorno);
  d.Ret(frente, 98, frente + 6, 105, kFarol);
  d.Ret(frente - 3, 110, frente + 10, 119, kChassi);
}

// A refrigerated box body from `inicio` to `fim`, with its stripe.
void Bau(Desenho& d, int inicio, int fim, int topo, int base) {
  d.Ret(inicio, topo, fim, base, kBau);
  d.Ret(inicio, base - 20, fim, base - 14, kFaixa, kFaixa);
  d.Ret(fim - 5, base - 10, fim, base - 2, kLanterna);
}

struct TLateral {
  int frente;  // the cab's front
  int cabine;  // the cab's length
  int topoCabine;
  int fimBau;  // the body's rear
  int topoBau;
  std::vector<int> eixos;  // the rear axles
  int raio = 14;
};

void Lateral(TCanvas& c, const TLateral& v, bool espelha) {
  Desenho d(c, 256, espelha);
  const int inicioBau = v.frente + v.cabine + 5;
  d.Ret(v.frente + 4, 112, v.fimBau, 120, kChassi);
  Bau(d, inicioBau, v.fimBau, v.topoBau, 112);
  // The refrigeration unit on the body's front, over the cab.
  d.RetR(inicioBau - 6, v.topoBau + 6, inicioBau + 3, v.topoBau + 30, 4, kFrio);
  Cabine(d, v.frente, v.cabine, v.topoCabine);
  d.Roda(v.frente + 24, 120, v.raio);
  for (int x : v.eixos) d.Roda(x, 120, v.raio);
}

// A tractor with its refrigerated semitrailer.
void Carreta(TCanvas& c) {
  Desenho d(c, 256, false);
  // The trailer, raised on the fifth wheel, its landing gear down.
  d.Ret(64, 106, 250, 113, kChassi);
  Bau(d, 64, 250, 32, 106);
  d.RetR(58, 38, 67, 64, 4, kFrio);
  d.Ret(116, 113, 120, 128, kChassi);
  d.Ret(111, 127, 125, 131, kChassi);
  // The tractor.
  d.Ret(10, 112, 96, 120, kChassi);
  Cabine(d, 8, 44, 60);
  d.Roda(32, 120, 13);
  d.Roda(80, 120, 13);
  for (int x : {192, 214, 236}) d.Roda(x, 121, 12);
}

void Frente(TCanvas& c) {
  Desenho d(c, 256, false);
  d.Ret(66, 8, 190, 40, kBau);  // the body behind the cab, taller
  d.RetR(76, 30, 180, 118, 10, kCabine);
  d.RetR(86, 40, 170, 72, 6, kVidro);
  d.Ret(98, 82, 158, 104, kChassi);
  for (int y = 86; y < 102; y += 5) d.Linha(100, y, 156, y, kCubo);
  d.Elipse(82, 84, 96, 98, kFarol);
  d.Elipse(160, 84, 174, 98, kFarol);
  d.Ret(70, 106, 186, 120, kChassi);
  for (int x : {58, 182}) {
    d.Ret(x, 42, x + 14, 68, kChassi);
    d.Linha(x == 58 ? 72 : 182, 50, x == 58 ? 78 : 176, 50, kChassi, 2);
  }
  d.RetR(80, 112, 100, 140, 5, kPneu, kPneu);
  d.RetR(156, 112, 176, 140, 5, kPneu, kPneu);
}

void Traseira(TCanvas& c) {
  Desenho d(c, 256, false);
  d.Ret(60, 8, 196, 112, kBau);
  d.Ret(60, 90, 196, 96, kFaixa, kFaixa);
  d.Linha(128, 10, 128, 110, kContorno, 2);
  for (int x : {116, 138}) d.Ret(x, 40, x + 4, 78, kCubo);  // door handles
  for (int y : {18, 56, 98}) {                              // hinges
    d.Ret(60, y, 66, y + 6, kChassi);
    d.Ret(190, y, 196, y + 6, kChassi);
  }
  d.Ret(56, 112, 200, 122, kChassi);
  d.Ret(60, 104, 74, 112, kLanterna);
  d.Ret(182, 104, 196, 112, kLanterna);
  d.Ret(110, 114, 146, 124, clWhite);  // the plate
  d.RetR(64, 118, 92, 142, 5, kPneu, kPneu);
  d.RetR(164, 118, 192, 142, 5, kPneu, kPneu);
}

// A tyre seen from its tread.
void Pneu(TCanvas& c, TImagemPneu estado) {
  Desenho d(c, 48, false);
  d.RetR(8, 2, 40, 68, 14, estado == ipGasto ? RGB(70, 70, 74) : kPneu, kPneu);
  if (estado == ipRecapado) d.RetR(12, 4, 36, 66, 8, kRecape, kRecape);
  const bool fundo = estado == ipNovo || estado == ipRecapado;
  if (estado != ipGasto) {
    const int espessura = fundo ? 3 : 2;
    for (int x : {17, 24, 31}) d.Linha(x, 8, x, 62, kSulco, espessura);
    for (int y = 10; y < 62; y += fundo ? 8 : 12) {
      d.Linha(12, y, 17, y + 4, kSulco, espessura - 1);
      d.Linha(31, y + 4, 36, y, kSulco, espessura - 1);
    }
  } else {
    d.Linha(24, 10, 24, 60, kSulco, 1);  // what is left of the middle groove
  }
  if (estado == ipAvariado) {
    d.Linha(14, 22, 22, 32, kLanterna, 3);
    d.Linha(22, 32, 18, 40, kLanterna, 3);
    d.Linha(18, 40, 28, 50, kLanterna, 3);
  }
}

void Preenche(TImageList& lista, int quantas, void (*desenha)(TCanvas&, int)) {
  for (int i = 0; i < quantas; ++i) {
    TBitmap figura(lista.Width, lista.Height);
    desenha(figura.Canvas(), i);
    lista.Add(figura);
  }
}

}  // namespace

void DesenhaVeiculos(TImageList& lista) {
  lista.Width = 256;
  lista.Height = 150;
  Preenche(lista, kImagensVeiculo, [](TCanvas& c, int i) {
    switch (static_cast<TImagemVeiculo>(i)) {
      case ivVUC:
        Lateral(c, {48, 40, 70, 200, 54, {176}, 13}, false);
        break;
      case ivToco:
        Lateral(c, {20, 46, 62, 236, 38, {204}}, false);
        break;
      case ivTruck:
        Lateral(c, {10, 46, 62, 246, 38, {194, 224}}, false);
        break;
      default:
        Carreta(c);
    }
  });
}

void DesenhaCheckListVeiculos(TImageList& lista) {
  lista.Width = 256;
  lista.Height = 150;
  Preenche(lista, kImagensCheckList, [](TCanvas& c, int i) {
    switch (static_cast<TImagemCheckList>(i)) {
      case icFrente:
        Frente(c);
        break;
      case icLateralEsquerda:
      case icLateralDireita:
        Lateral(c, {20, 46, 62, 236, 38, {204}}, i == icLateralDireita);
        break;
      default:
        Traseira(c);
    }
  });
}

void DesenhaPneus(TImageList& lista) {
  lista.Width = 48;
  lista.Height = 70;
  Preenche(lista, kImagensPneu, [](TCanvas& c, int i) { Pneu(c, static_cast<TImagemPneu>(i)); });
}
