// The edible/inedible layouts: the certificates of the Corvane group's plants and of Rissom,
// the Corvane_Cardom permit, and the large permits of Corvane, Feston, Cardom and Dolmar. The
// first sheet keeps room at the foot of its item area for the observation; the empty rows of
// the last sheet are crossed out with filler lines and every sheet carries its own totals.
#include "frame/routines/Rotinas.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/certificados/Certificados.h"

using namespace certificados;

namespace {

struct TPos {
  int Linha = 0;
  int Coluna = 0;
};

struct TLayoutComestivel {
  int S, R;
  int Codigo;  // 0: no product-and-SIF code column
  int Descricao, Peso, Quantidade, Volume, Obs, Filler;
  TPos Notas, Serie, PesoTotal, QuantidadeTotal, Temperatura, Embarque, Remetente, Firma,
      Consignatario, Sif, Embarcador, Transporte, Destino, Hora, Lacre, Vias, Cidade, Dia, Mes,
      Ano;
};

// clang-format off
constexpr TLayoutComestivel kCorvaneComestivel{16, 18, 0, 8, 80, 103, 122, 8, 8,
    {35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 106}, {39, 37}, {39, 106},
    {41, 49}, {41, 106}, {43, 36}, {43, 106}, {45, 49}, {45, 106}, {47, 99}, {50, 64}, {50, 101},
    {50, 115}, {50, 150}};
constexpr TLayoutComestivel kCorvaneNaoComestivel{19, 14, 0, 8, 78, 100, 119, 8, 8,
    {34, 30}, {34, 60}, {34, 78}, {34, 100}, {34, 120}, {36, 37}, {36, 106}, {38, 37}, {38, 106},
    {40, 49}, {40, 106}, {42, 36}, {42, 106}, {45, 49}, {45, 106}, {47, 95}, {49, 62}, {49, 101},
    {49, 115}, {49, 150}};
constexpr TLayoutComestivel kRissomNaoComestivel{18, 14, 0, 8, 78, 100, 119, 8, 8,
    {34, 30}, {34, 60}, {34, 78}, {34, 100}, {34, 120}, {36, 37}, {36, 106}, {38, 37}, {38, 106},
    {40, 49}, {40, 106}, {42, 36}, {42, 106}, {45, 49}, {45, 106}, {47, 95}, {49, 62}, {49, 101},
    {49, 115}, {49, 150}};
constexpr TLayoutComestivel kFeston{17, 12, 0, 8, 85, 106, 130, 8, 8,
    {29, 30}, {29, 60}, {29, 85}, {29, 106}, {29, 132}, {33, 37}, {33, 106}, {35, 37}, {35, 106},
    {37, 40}, {37, 106}, {39, 34}, {39, 106}, {41, 49}, {41, 106}, {43, 85}, {47, 62}, {47, 101},
    {47, 117}, {47, 150}};
constexpr TLayoutComestivel kTessul{20, 16, 0, 8, 77, 100, 130, 8, 8,
    {38, 30}, {38, 60}, {38, 77}, {38, 100}, {38, 130}, {40, 37}, {40, 115}, {42, 37}, {42, 115},
    {44, 40}, {44, 115}, {46, 34}, {46, 115}, {48, 49}, {48, 115}, {50, 90}, {53, 62}, {53, 101},
    {53, 117}, {53, 150}};
constexpr TLayoutComestivel kRissomComestivel{18, 16, 0, 12, 84, 107, 126, 12, 12,
    {35, 34}, {35, 64}, {35, 84}, {35, 107}, {35, 126}, {37, 41}, {37, 110}, {39, 41}, {39, 110},
    {41, 53}, {41, 110}, {43, 40}, {43, 110}, {45, 53}, {45, 110}, {47, 103}, {49, 57}, {49, 96},
    {49, 112}, {49, 146}};
// The large permits.
constexpr TLayoutComestivel kGuiaCorvaneComestivel{17, 18, 0, 8, 80, 103, 122, 8, 8,
    {36, 30}, {36, 60}, {36, 80}, {36, 103}, {36, 122}, {38, 37}, {38, 107}, {40, 37}, {40, 107},
    {42, 49}, {42, 107}, {44, 37}, {44, 107}, {46, 49}, {46, 107}, {49, 104}, {51, 64}, {51, 101},
    {51, 115}, {51, 150}};
constexpr TLayoutComestivel kGuiaCorvaneNaoComestivel{17, 17, 0, 8, 80, 103, 122, 8, 8,
    {35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 107}, {39, 37}, {39, 107},
    {42, 49}, {42, 107}, {44, 36}, {44, 107}, {46, 49}, {46, 107}, {48, 104}, {50, 64}, {50, 101},
    {50, 115}, {50, 150}};
constexpr TLayoutComestivel kGuiaFeston{17, 12, 0, 8, 85, 106, 130, 8, 8,
    {29, 30}, {29, 60}, {29, 85}, {29, 106}, {29, 132}, {33, 37}, {33, 107}, {35, 37}, {35, 107},
    {37, 40}, {37, 107}, {39, 34}, {39, 107}, {41, 49}, {41, 107}, {43, 85}, {47, 62}, {47, 101},
    {47, 117}, {47, 150}};
// Twelve rows in both layouts, so no row shares line 27 with the closing block.
constexpr TLayoutComestivel kGuiaCardomComestivel{15, 12, 7, 20, 80, 101, 122, 8, 7,
    {27, 26}, {27, 53}, {27, 80}, {27, 101}, {27, 116}, {29, 40}, {29, 104}, {30, 40}, {30, 104},
    {31, 40}, {31, 104}, {32, 40}, {32, 104}, {33, 40}, {33, 104}, {34, 89}, {40, 49}, {40, 99},
    {40, 113}, {40, 143}};
constexpr TLayoutComestivel kGuiaCardomNaoComestivel{15, 12, 7, 20, 80, 101, 122, 8, 8,
    {27, 26}, {27, 53}, {27, 80}, {27, 101}, {27, 116}, {29, 40}, {29, 104}, {30, 40}, {30, 104},
    {31, 40}, {31, 104}, {32, 40}, {32, 104}, {33, 40}, {33, 104}, {34, 89}, {40, 49}, {40, 99},
    {40, 113}, {40, 143}};
constexpr TLayoutComestivel kLayoutDolmar{17, 14, 0, 1, 68, 86, 108, 1, 1,
    {33, 18}, {33, 41}, {33, 68}, {33, 86}, {33, 115}, {36, 22}, {36, 83}, {38, 22}, {38, 83},
    {40, 32}, {40, 83}, {42, 25}, {42, 83}, {44, 42}, {44, 83}, {46, 81}, {49, 33}, {49, 73},
    {49, 83}, {49, 123}};
// clang-format on

// Which closing block of a run: at a break of the item loop, at a break of the closing loop,
// or the last one.
enum class TBloco { QuebraItens, QuebraFecho, Ultimo };

enum class TVariante { Nenhuma, GuiaCorvaneCardom, GuiaCardom };

struct TMembro {
  const TLayoutComestivel* Comestivel;
  const TLayoutComestivel* NaoComestivel;
  int W;              // width of an observation chunk and of a filler line
  const char* Firma;  // nullptr: MARCA of the row
  bool Serie3;        // series "1" printed as "3"
  bool AnoQuatro;
  bool Tessul;        // "XXXXXX" without a seal time
  bool SifDaLinha;    // the row's SIF, never EdtSif
  TVariante Variante;
};

constexpr int kMaxPedacos = 8;

struct TExecucao {
  TFolha F;
  const TMembro& M;
  const TLayoutComestivel& L;
  bool Comestivel;
  std::string Embarcador;

  void Fecha(TBloco bloco) {
    TDialogo& d = F.d;
    auto imp = [&](const TPos& p, const std::string& texto, print::TFonte fonte = print::comp17) {
      F.Imp(p.Linha, p.Coluna, texto, fonte);
    };
    imp(L.Notas, F.Campo("NOTAS"));
    const std::string serie = d.edSerie->Text();
    imp(L.Serie, M.Serie3 && serie == "1" ? std::string("3") : serie);
    imp(L.PesoTotal, Peso(F.Peso));
    imp(L.QuantidadeTotal, Quantidade(F.Quantidade));
    if (d.edGrau1->Text() != "0") imp(L.Temperatura, Graus(d));
    imp(L.Embarque, F.Campo("PONTO_EMBARQUE"));
    TPos remetente = L.Remetente, consignatario = L.Consignatario;
    if (M.Variante == TVariante::GuiaCorvaneCardom && bloco == TBloco::QuebraItens) {
      consignatario.Coluna = 107;
      if (!Comestivel) remetente.Coluna = 107;
    }
    imp(remetente, F.Campo("REMETENTE"));
    imp(L.Firma, M.Firma ? std::string(M.Firma) : F.Campo("MARCA"));
    imp(consignatario, F.Consignatario);
    const std::string sif = rtl::Trim(d.EdtSif->Text());
    imp(L.Sif, "SIF - " + (!M.SifDaLinha && !sif.empty() ? d.EdtSif->Text() : F.Campo("SIF")));
    imp(L.Embarcador, Embarcador);
    const std::string meio = d.edMeioTransporte->Text();
    imp(L.Transporte, !meio.empty() ? meio : "ROD: " + d.edPlaca->Text());
    imp(L.Destino, F.Campo("DESTINO"));
    if (TemHoraLacre(d))
      imp(L.Hora, HoraLacre(d));
    else if (M.Tessul)
      imp(L.Hora, "XXXXXX");
    imp(L.Lacre, d.edNumeroLacre->Text());
    TPos vias = L.Vias;
    print::TFonte data = print::comp17;
    if (M.Variante == TVariante::GuiaCardom) {
      if (Comestivel) {
        data = bloco == TBloco::QuebraItens ? print::comp17 : print::normal;
      } else {
        data = bloco == TBloco::Ultimo ? print::comp17 : print::normal;
        if (bloco != TBloco::QuebraItens) vias.Coluna = 104;
      }
    }
    imp(vias, Vias(d));
    imp(L.Cidade, PreencheEsquerda(F.Campo("PONTO_EMBARQUE"), 30), data);
    imp(L.Dia, Dia(), data);
    imp(L.Mes, Mes(), data);
    imp(L.Ano, Ano(M.AnoQuatro), data);
  }

  void Quebra(TBloco bloco) {
    Fecha(bloco);
    F.d.RDprint1.Novapagina();
    F.NovaFolha();
  }
};

// The observation, trimmed; one longer than the area holds is cut to it.
std::string Observacao(const TDialogo& d, int w) {
  return rtl::Copy(rtl::Trim(Memo(d)), 1, kMaxPedacos * w);
}

void Imprime(TDialogo& d, const TMembro& m) {
  const bool comestivel = Comestivel(d) == 1;
  const TLayoutComestivel& l = comestivel ? *m.Comestivel : *m.NaoComestivel;
  TExecucao e{TFolha(d, l.S, l.R), m, l, comestivel, {}};
  TFolha& f = e.F;
  const int w = m.W;
  std::string o = Observacao(d, w);
  const int k = o.empty() ? 0 : (rtl::Length(o) + w - 1) / w;
  const int c = l.S + l.R - 1 - k;
  auto pedaco = [&](int coluna) {
    f.Imp(f.Linha, coluna, d.RemoveChar(rtl::Trim(rtl::Copy(o, 1, w))));
    o = rtl::Copy(o, w + 1, rtl::Length(o));
    ++f.Linha;
  };

  data::TQuery& q = f.Q();
  q.First();
  f.Consignatario = f.Campo("CONSIGNATARIO");
  e.Embarcador = f.Campo("EMBARCADOR");
  f.EntregaConsignatario();
  int n = 0;
  while (!q.Eof()) {
    ++n;
    if (n + k > l.R && f.Linha - l.S == l.R) e.Quebra(TBloco::QuebraItens);
    if (l.Codigo) f.Imp(f.Linha, l.Codigo, f.Campo("CODIGO_PRODUTO_SIF"));
    f.LinhaItem(l.Descricao, l.Peso, l.Quantidade, l.Volume);
    f.Avanca();
    d.VerificaDiversos();
    if (n == l.R - k && !o.empty())
      while (!o.empty() && f.Linha - l.S < l.R) pedaco(l.Obs);
  }
  if (n != l.R - k) o = Observacao(d, w);
  while (!(o.empty() && f.Linha - l.S >= l.R)) {
    if (f.Linha - l.S >= l.R && !o.empty()) e.Quebra(TBloco::QuebraFecho);
    if (f.Linha - l.S < l.R && f.Linha <= c) {
      f.Imp(f.Linha, l.Filler, Replica("x", w));
      ++f.Linha;
    }
    if (f.Linha > c && f.Linha - l.S < l.R) pedaco(l.Obs);
  }
  e.Fecha(TBloco::Ultimo);
}

// clang-format off
constexpr TMembro kCorvane{&kCorvaneComestivel, &kCorvaneNaoComestivel, 120, "CORVANE", false, true, false, false, TVariante::Nenhuma};
constexpr TMembro kCorvaneFeston{&kFeston, &kFeston, 120, "CORVANE", false, true, false, false, TVariante::Nenhuma};
constexpr TMembro kCorvaneTessul{&kTessul, &kTessul, 120, "CORVANE", false, false, true, false, TVariante::Nenhuma};
constexpr TMembro kCorvaneCardom{&kCorvaneComestivel, &kCorvaneComestivel, 120, "CORVANE", false, true, false, false, TVariante::Nenhuma};
constexpr TMembro kRissom{&kRissomComestivel, &kRissomNaoComestivel, 120, "CORVANE", false, true, false, false, TVariante::Nenhuma};
constexpr TMembro kGuiaCorvaneCardom{&kCorvaneComestivel, &kCorvaneComestivel, 120, "CORVANE", false, true, false, false, TVariante::GuiaCorvaneCardom};
constexpr TMembro kGuiaCorvane{&kGuiaCorvaneComestivel, &kGuiaCorvaneNaoComestivel, 120, "CORVANE", true, true, false, false, TVariante::Nenhuma};
constexpr TMembro kGuiaCorvaneFeston{&kGuiaFeston, &kGuiaFeston, 120, "CORVANE", true, true, false, false, TVariante::Nenhuma};
constexpr TMembro kGuiaCardom{&kGuiaCardomComestivel, &kGuiaCardomNaoComestivel, 120, nullptr, true, false, false, true, TVariante::GuiaCardom};
constexpr TMembro kGuiaDolmar{&kLayoutDolmar, &kLayoutDolmar, 131, "VELMORA", false, true, false, false, TVariante::Nenhuma};
// clang-format on

}  // namespace

void ImprimeCertificadoSanitarioCorvane(TDialogo& d) { Imprime(d, kCorvane); }
void ImprimeCertificadoSanitarioCorvaneFeston(TDialogo& d) { Imprime(d, kCorvaneFeston); }
void ImprimeCertificadoSanitarioCorvaneTessul(TDialogo& d) { Imprime(d, kCorvaneTessul); }
void ImprimeCertificadoSanitarioCorvaneCardom(TDialogo& d) { Imprime(d, kCorvaneCardom); }
void ImprimeCertificadoSanitarioRissom(TDialogo& d) { Imprime(d, kRissom); }
void ImprimeGuiaTransitoCorvaneCardom(TDialogo& d) { Imprime(d, kGuiaCorvaneCardom); }
void ImprimeGuiaTransitoCorvane(TDialogo& d) { Imprime(d, kGuiaCorvane); }
void ImprimeGuiaTransitoCorvaneFeston(TDialogo& d) { Imprime(d, kGuiaCorvaneFeston); }
void ImprimeGuiaTransitoCardom(TDialogo& d) { Imprime(d, kGuiaCardom); }
void ImprimeGuiaTransitoDolmar(TDialogo& d) { Imprime(d, kGuiaDolmar); }
