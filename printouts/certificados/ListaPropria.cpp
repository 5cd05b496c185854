// Row lists with their own closing block: the certificates and permits of Glavin, Vestagro,
// ZQV and XQH. Every sheet uses the same number of rows (items, observation pieces and
// filler lines), so the closing block always starts on the same line.
#include "frame/routines/Rotinas.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/certificados/Certificados.h"

using namespace certificados;

namespace {

struct TPos {
  int Linha = -1;  // below the block's first line; -1: not printed
  int Coluna = 0;
};

enum class TMarca { OuRegistro, ComoLida };
enum class TLocal { Nenhum, Direita24, Virgula30 };

struct TListaPropria {
  int Inicio, Linhas;
  int Descricao, Peso, Quantidade, Volume, Continua, Largura, B;
  bool Certificado;
  int ContinuaGuia;  // "CONTINUA..." of the permits' break before the observation
  TMarca Marca;
  TLocal Local;
  int CorteConsignatario;  // 0: whole
  const char* Registro;    // the installation text printed when the invoice has no brand
  TPos Notas, Serie, PesoTotal, QuantidadeTotal, Graus, Embarque, Remetente, MarcaPos,
      Consignatario, Sif, Embarcador, Transporte, Destino, Hora, Lacre, Vias, Cidade, Dia, Mes, Ano;
};

constexpr TPos N{};

// clang-format off
constexpr TListaPropria kGlavinCert1{15, 10, 4, 72, 92, 109, 124, 132, 25, true, 124,
    TMarca::OuRegistro, TLocal::Virgula30, 0, "REGISTRO_GLAVIN",
    {0, 22}, {0, 55}, {0, 72}, {0, 92}, {0, 109}, {2, 33}, {2, 89}, {3, 33}, {3, 89}, {4, 33},
    {4, 89}, {5, 33}, {5, 89}, {6, 33}, {6, 89}, {8, 71}, {10, 62}, {10, 94}, {10, 107}, {10, 130}};
constexpr TListaPropria kGlavinCert2{12, 12, 4, 76, 96, 113, 124, 132, 25, true, 124,
    TMarca::OuRegistro, TLocal::Nenhum, 0, "REGISTRO_GLAVIN",
    {0, 22}, {0, 55}, {0, 76}, {0, 96}, {0, 113}, N, {2, 89}, N, {3, 89}, N,
    {4, 89}, N, {5, 89}, {6, 33}, {6, 89}, N, N, {10, 75}, {10, 103}, {10, 121}};
constexpr TListaPropria kGlavinGuia{15, 10, 4, 76, 96, 113, 124, 133, 26, false, 139,
    TMarca::OuRegistro, TLocal::Nenhum, 0, "REGISTRO_GLAVIN",
    {0, 19}, {0, 52}, {0, 76}, {0, 96}, {0, 113}, {2, 33}, {2, 89}, {3, 33}, {3, 89}, {4, 33},
    {4, 89}, {5, 33}, {5, 89}, {6, 33}, {6, 89}, {8, 69}, N, {10, 94}, {10, 107}, {10, 130}};
constexpr TListaPropria kVestagroCert{14, 16, 5, 76, 97, 110, 125, 132, 31, true, 125,
    TMarca::OuRegistro, TLocal::Nenhum, 0, "REGISTRO_VESTAGRO",
    {0, 22}, {0, 53}, {0, 76}, {0, 97}, {0, 110}, {3, 34}, {3, 90}, {4, 34}, {4, 90}, {5, 34},
    {5, 90}, {7, 34}, {7, 90}, {8, 34}, {8, 90}, {9, 61}, N, {13, 76}, {13, 100}, {13, 120}};
constexpr TListaPropria kVestagroGuia{14, 16, 5, 76, 97, 110, 125, 132, 31, false, 125,
    TMarca::OuRegistro, TLocal::Direita24, 0, "REGISTRO_VESTAGRO",
    {0, 22}, {0, 53}, {0, 76}, {0, 97}, {0, 110}, {3, 34}, {3, 90}, {4, 34}, {4, 90}, {5, 34},
    {5, 90}, {7, 34}, {7, 90}, {8, 34}, {8, 90}, {9, 61}, {13, 39}, {13, 84}, {13, 105}, {13, 130}};
constexpr TListaPropria kZqvCert{14, 10, 5, 78, 95, 111, 125, 132, 24, true, 125,
    TMarca::ComoLida, TLocal::Nenhum, 0, nullptr,
    {0, 20}, {0, 54}, {0, 78}, {0, 95}, {0, 111}, {2, 25}, {2, 93}, {3, 24}, {3, 94}, {4, 28},
    {4, 93}, {5, 25}, {5, 92}, {6, 29}, {6, 93}, {7, 61}, N, {9, 95}, {9, 105}, {9, 134}};
constexpr TListaPropria kZqvGuia0{15, 9, 8, 70, 90, 110, 125, 128, 25, false, 125,
    TMarca::ComoLida, TLocal::Direita24, 0, nullptr,
    {0, 25}, {0, 57}, {0, 70}, {0, 90}, {0, 110}, {2, 32}, {2, 92}, {3, 30}, {3, 97}, {4, 37},
    {4, 95}, {6, 30}, {6, 90}, {7, 39}, {7, 92}, {9, 78}, {11, 50}, {11, 95}, {11, 108}, {11, 134}};
constexpr TListaPropria kZqvGuia1{16, 12, 8, 70, 90, 114, 125, 128, 29, false, 125,
    TMarca::ComoLida, TLocal::Direita24, 0, nullptr,
    {0, 32}, {0, 63}, {0, 70}, {0, 90}, {0, 114}, {2, 27}, {2, 98}, {4, 26}, {4, 103}, {6, 35},
    {6, 102}, {8, 28}, {8, 97}, {10, 36}, {10, 100}, {12, 75}, {20, 50}, {20, 92}, {20, 103}, {20, 134}};
constexpr TListaPropria kXqhCert{12, 11, 7, 75, 95, 120, 125, 130, 24, true, 125,
    TMarca::ComoLida, TLocal::Nenhum, 34, nullptr,
    {0, 25}, {0, 55}, {0, 75}, {0, 95}, {0, 120}, {2, 25}, {2, 87}, {3, 23}, {3, 89}, {4, 32},
    {4, 88}, {5, 25}, {5, 84}, {6, 32}, {6, 87}, {7, 64}, N, {10, 87}, {10, 95}, {10, 132}};
constexpr TListaPropria kXqhGuia{12, 12, 13, 75, 95, 119, 125, 125, 24, false, 125,
    TMarca::ComoLida, TLocal::Direita24, 34, nullptr,
    {0, 33}, {0, 64}, {0, 75}, {0, 95}, {0, 119}, {1, 36}, {1, 100}, {2, 34}, {2, 104}, {3, 44},
    {3, 102}, {4, 36}, {4, 97}, {5, 45}, {5, 101}, {6, 87}, {9, 38}, {9, 84}, {9, 95}, {9, 132}};
// clang-format on

std::string Transporte(const TDialogo& d) {
  const std::string meio = rtl::Trim(d.edMeioTransporte->Text());
  const std::string placa = rtl::Trim(d.edPlaca->Text());
  if (ImprimeDados(d)) {
    std::string t = "RODOVIARIO";
    if (!meio.empty()) t += " - " + meio;
    if (!placa.empty()) t += " - " + placa;
    return t;
  }
  std::string t = meio;
  if (!placa.empty()) t = (t.empty() ? std::string("RODOVIARIO") : t) + " - " + placa;
  return t;
}

void Fecha(TFolha& f, const TListaPropria& m) {
  TDialogo& d = f.d;
  auto imp = [&](const TPos& p, const std::string& texto, print::TFonte fonte = print::comp17) {
    if (p.Linha >= 0) f.Imp(m.B + p.Linha, p.Coluna, texto, fonte);
  };
  const std::string marca = f.Campo("MARCA");
  imp(m.Notas, f.Campo("NOTAS"));
  imp(m.Serie, d.edSerie->Text());
  imp(m.PesoTotal, Peso(f.Peso));
  imp(m.QuantidadeTotal, m.Certificado
                             ? PreencheEsquerda(rtl::FormatFloat(",0.000", f.Quantidade), 9)
                             : Quantidade(f.Quantidade));
  imp(m.Graus, Graus(d));
  imp(m.Embarque, f.Campo("PONTO_EMBARQUE"));
  imp(m.Remetente, f.Campo("REMETENTE"));
  imp(m.MarcaPos, m.Marca == TMarca::OuRegistro && rtl::Trim(marca).empty()
                      ? Instalacao(m.Registro)
                      : marca);
  imp(m.Consignatario, d.ImprimeDiversos ? std::string("DIVERSOS") : f.Consignatario);
  imp(m.Sif, ImprimeDados(d) ? marca + " - S.I.F " + f.Campo("SIF")
                             : f.Campo("ESTABELECIMENTO_ORIGEM") + "- S.I.F " + d.EdtSif->Text());
  imp(m.Embarcador, f.Campo("EMBARCADOR"));
  imp(m.Transporte, Transporte(d));
  imp(m.Destino, d.ImprimeDiversos ? std::string("DIVERSOS") : f.Campo("DESTINO"));
  if (TemHoraLacre(d)) imp(m.Hora, HoraLacre(d));
  imp(m.Lacre, d.edNumeroLacre->Text());
  imp(m.Vias, Vias(d));
  if (m.Local == TLocal::Direita24)
    imp(m.Cidade, PreencheEsquerda(f.Campo("CIDADE"), 24), print::normal);
  else if (m.Local == TLocal::Virgula30)
    imp(m.Cidade, PreencheEsquerda(f.Campo("CIDADE") + ",", 30));
  imp(m.Dia, Dia(), print::normal);
  imp(m.Mes, Mes(), print::normal);
  imp(m.Ano, Ano(false), print::normal);
}

void Imprime(TDialogo& d, const TListaPropria& m) {
  TFolha f(d, m.Inicio, m.Linhas);
  auto quebra = [&](int linhaContinua, int continua, bool marca) {
    Fecha(f, m);
    if (marca) f.Imp(linhaContinua, continua, "CONTINUA...");
    d.RDprint1.Novapagina();
    f.NovaFolha();
  };
  data::TQuery& q = f.Q();
  q.First();
  f.Consignatario = f.Campo("CONSIGNATARIO");
  if (m.CorteConsignatario) f.Consignatario = rtl::Copy(f.Consignatario, 1, m.CorteConsignatario);
  f.Destino = f.Campo("DESTINO");
  while (!q.Eof()) {
    if (f.Cheia()) quebra(f.Ultima, m.Continua, true);
    f.LinhaItem(m.Descricao, m.Peso, m.Quantidade, m.Volume);
    f.Avanca();
    f.Entrega();
  }
  if (!m.Certificado && MemoTemLinha(d) && f.Cheia()) quebra(f.Ultima, m.ContinuaGuia, true);
  std::string t = rtl::Trim(TextoEmUmaLinha(rtl::Trim(Memo(d))));
  if (!t.empty()) t = "OBS: " + t;
  while (!t.empty()) {
    if (f.Cheia()) quebra(f.Linha, m.Continua, m.Certificado);
    std::string peca = rtl::Copy(t, 1, m.Largura);
    t = rtl::Copy(t, m.Largura + 1, rtl::Length(t));
    peca += Replica("*", m.Largura - rtl::Length(peca));
    f.Imp(f.Linha, m.Descricao, peca);
    ++f.Linha;
  }
  while (!f.Cheia()) {
    f.Imp(f.Linha, m.Descricao, Replica("*", m.Largura));
    ++f.Linha;
  }
  Fecha(f, m);
}

}  // namespace

void ImprimeCertificadoSanitarioGlavin(TDialogo& d) {
  Imprime(d, Comestivel(d) == 1 ? kGlavinCert1 : kGlavinCert2);
}
void ImprimeGuiaTransitoGlavin(TDialogo& d) {
  ExigeProdutos(d);
  Imprime(d, kGlavinGuia);
}
void ImprimeCertificadoSanitarioVestagro(TDialogo& d) {
  ExigeProdutos(d);
  Imprime(d, kVestagroCert);
}
void ImprimeGuiaTransitoVestagro(TDialogo& d) {
  ExigeProdutos(d);
  Imprime(d, kVestagroGuia);
}
void ImprimeCertificadoSanitarioZQVBeef(TDialogo& d) {
  ExigeProdutos(d);
  Imprime(d, kZqvCert);
}
void ImprimeGuiaTransitoZQVBeef(TDialogo& d) {
  Imprime(d, d.layout_comestivel == 0 ? kZqvGuia0 : kZqvGuia1);
}
void ImprimeCertificadoSanitarioXQHAlimentos(TDialogo& d) {
  ExigeProdutos(d);
  Imprime(d, kXqhCert);
}
void ImprimeGuiaTransitoXQHAlimentos(TDialogo& d) { Imprime(d, kXqhGuia); }
