// Mid-size certificates with chunked observation (Kestrun, KestrunNorte, Marvex, Runegat), and
// the observation block fitted to the foot of the sheet of the Kestrun permit and the Halvorn
// certificate.
#include <memory>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/certificados/Certificados.h"

using namespace certificados;

namespace {

struct TPos {
  int Linha = 0;  // 0: not printed
  int Coluna = 0;
};

enum class TRemetente { Kestrun, KestrunNorte, DaLinha, SoRemetente };

struct TMedio {
  int Inicio, Linhas;
  int Descricao, Peso, Quantidade, Volume, LarguraPeso, LarguraQuantidade;
  bool Runegat;  // plain texts, its own page, "DIVERSOS" and the SIF lines
  int Regra, ColunaRegra, Pedaco, ColunaPedaco;
  TRemetente Remetente;
  TPos Notas, Serie, PesoTotal, QuantidadeTotal, Graus, RemetentePos, Consignatario,
      Embarcador, Transporte, Destino, Hora, Lacre, Vias, Embarque, Cidade, Dia, Mes, Ano;
  bool GrausTemp;       // "Temp.: " before the degrees
  bool TransporteMeio;  // means " - " plate; else the plate only
  bool Marca;           // MARCA at (27, 35)
};

constexpr TPos N{};

// clang-format off
constexpr TMedio kKestrun{11, 12, 9, 76, 97, 110, 15, 10, false, 73, 9, 126, 9, TRemetente::Kestrun,
    {24, 22}, {24, 52}, {24, 76}, {24, 97}, {24, 116}, {26, 86}, {27, 86}, {28, 86}, {29, 29},
    {29, 86}, {30, 30}, {30, 86}, {31, 61}, N, N, {34, 76}, {34, 86}, {34, 126}, false, true, false};
constexpr TMedio kKestrunNorte{11, 12, 9, 76, 97, 110, 15, 10, false, 73, 9, 126, 9,
    TRemetente::KestrunNorte,
    {24, 22}, {24, 52}, N, N, {24, 116}, {26, 86}, {27, 86}, {28, 86}, {29, 29},
    {29, 86}, {30, 30}, {30, 86}, {31, 61}, N, N, {34, 76}, {34, 86}, {34, 126}, false, true, false};
// The weight in 13 so it ends before the quantity's column.
constexpr TMedio kMarvex{14, 10, 6, 70, 83, 102, 13, 10, false, 73, 6, 126, 6, TRemetente::DaLinha,
    {24, 22}, {24, 52}, N, N, {24, 110}, {26, 90}, {27, 90}, {28, 90}, {29, 50},
    {29, 90}, {30, 35}, {30, 90}, N, N, {34, 55}, {34, 88}, {34, 102}, {34, 129}, true, false, true};
constexpr TMedio kRunegat{12, 10, 4, 55, 66, 78, 10, 7, true, 90, 3, 86, 4, TRemetente::SoRemetente,
    {24, 12}, {24, 45}, N, N, {24, 75}, {26, 18}, {26, 56}, {28, 56}, {29, 18},
    {29, 53}, {30, 24}, {31, 13}, {32, 55}, {34, 47}, N, {34, 66}, {34, 71}, {34, 89}, false, false,
    false};
// clang-format on

// The sender and the shipper of a run, fixed before the first row where the layout says so.
struct TPartes {
  std::string Remetente, Embarcador;
  bool Fixos = false;
};

std::string RazaoSocialEmpresa3() {
  auto q = std::make_unique<data::TQuery>(&Database1());
  q->SQL().Add("Select Razao_Social");
  q->SQL().Add("  from zelta_fis.empresa");
  q->SQL().Add(" where codigo_empresa = 3");
  q->Open();
  return q->IsEmpty() ? std::string() : q->FieldByName("Razao_Social")->AsString();
}

// Kestrun: a plant named in the installation sends under company 3's name and the firm's
// legal name as shipper.
TPartes PartesKestrun(const TFolha& f) {
  const std::string planta = Instalacao("PLANTA_KESTRUN");
  if (!planta.empty() && f.Campo("REMETENTE") == planta)
    return {RazaoSocialEmpresa3(), Instalacao("RAZAO_SOCIAL_KESTRUN"), true};
  return {f.Campo("REMETENTE"), f.Campo("EMBARCADOR"), true};
}

void Fecha(TFolha& f, const TMedio& m, const TPartes& partes) {
  TDialogo& d = f.d;
  auto imp = [&](const TPos& p, const std::string& texto, print::TFonte fonte = print::comp17) {
    if (p.Linha == 0) return;
    if (m.Runegat)
      f.ImpPadrao(p.Linha, p.Coluna, texto);
    else
      f.Imp(p.Linha, p.Coluna, texto, fonte);
  };
  std::string remetente = partes.Remetente, embarcador = partes.Embarcador;
  if (m.Remetente == TRemetente::KestrunNorte) {
    remetente = Instalacao("RAZAO_SOCIAL_KESTRUNNORTE");
    embarcador = f.Campo("EMBARCADOR");
  } else if (m.Remetente == TRemetente::DaLinha) {
    remetente = f.Campo("REMETENTE");
    embarcador = f.Campo("EMBARCADOR");
  } else if (m.Remetente == TRemetente::SoRemetente) {
    remetente = embarcador = f.Campo("REMETENTE");
  }
  const bool diversos = m.Runegat && d.ImprimeDiversos;
  imp(m.Notas, f.Campo("NOTAS"));
  imp(m.Serie, d.edSerie->Text());
  imp(m.PesoTotal, Peso(f.Peso));
  imp(m.QuantidadeTotal, Quantidade(f.Quantidade));
  imp(m.Graus, (m.GrausTemp ? "Temp.: " : "") + Graus(d));
  imp(m.RemetentePos, remetente);
  imp(m.Consignatario, diversos ? std::string("DIVERSOS")
                                : (m.Runegat ? f.Campo("CONSIGNATARIO") : f.Consignatario));
  if (m.Runegat) {
    f.ImpPadrao(27, 17, "RUNEGAT - SIF " + f.Campo("SIF"));
    f.ImpPadrao(28, 23, "RUNEGAT");
  }
  if (m.Marca) imp({27, 35}, f.Campo("MARCA"));
  imp(m.Embarcador, embarcador);
  imp(m.Transporte, m.TransporteMeio ? d.edMeioTransporte->Text() + " - " + d.edPlaca->Text()
                                     : d.edPlaca->Text());
  imp(m.Destino, diversos ? std::string("DIVERSOS") : f.Campo("DESTINO"));
  if (!m.Runegat || TemHoraLacre(d)) imp(m.Hora, HoraLacre(d));
  imp(m.Lacre, d.edNumeroLacre->Text());
  imp(m.Vias, m.Runegat ? d.edVias->Text() : Vias(d));
  if (m.Embarque.Linha) f.Imp(m.Embarque.Linha, m.Embarque.Coluna,
                              rtl::Copy(f.Campo("PONTO_EMBARQUE"), 1, 21));
  imp(m.Cidade, f.Campo("CIDADE") + ",", print::normal);
  imp(m.Dia, Dia(), print::normal);
  imp(m.Mes, Mes(), print::normal);
  imp(m.Ano, Ano(false), print::normal);
}

void ImprimeMedio(TDialogo& d, const TMedio& m) {
  if (m.Runegat) {
    d.RDprint1.TamanhoQteLinhas = 44;
    d.RDprint1.TamanhoQteColunas = 94;
    d.RDprint1.FonteTamanhoPadrao = print::S10cpp;
  }
  TFolha f(d, m.Inicio, m.Linhas);
  data::TQuery& q = f.Q();
  q.First();
  f.Consignatario = f.Campo("CONSIGNATARIO");
  TPartes partes;
  if (m.Remetente == TRemetente::Kestrun) partes = PartesKestrun(f);
  f.EntregaConsignatario();
  auto quebra = [&] {
    Fecha(f, m, partes);
    if (m.Runegat)
      f.ImpPadrao(f.Ultima + 1, 4, "CONTINUA...");
    else
      f.Imp(f.Ultima, 124, "CONTINUA...");
    d.RDprint1.Novapagina();
    f.NovaFolha();
  };
  while (!q.Eof()) {
    if (f.Cheia()) quebra();
    if (m.Runegat) {
      f.Imp(f.Linha, m.Descricao, rtl::Copy(f.Campo("DESCRICAO"), 1, 50));
      f.ImpPadrao(f.Linha, m.Peso, Peso(f.Numero("PESO"), m.LarguraPeso));
      f.ImpPadrao(f.Linha, m.Quantidade, Quantidade(f.Numero("QUANTIDADE"), m.LarguraQuantidade));
      f.ImpPadrao(f.Linha, m.Volume, f.Campo("NATUREZA_VOLUME"));
    } else {
      f.LinhaItem(m.Descricao, m.Peso, m.Quantidade, m.Volume, m.LarguraPeso, m.LarguraQuantidade);
    }
    f.Avanca();
    d.VerificaDiversos();
  }
  if (!f.Cheia()) {
    if (m.Runegat)
      f.ImpPadrao(f.Linha, m.ColunaRegra, Replica("*", m.Regra));
    else
      f.Imp(f.Linha, m.ColunaRegra, Replica("*", m.Regra), print::normal);
    ++f.Linha;
  } else if (MemoTemLinha(d)) {
    quebra();
  }
  const std::string memo = Memo(d);
  const int tamanho = rtl::Length(rtl::Trim(memo));
  for (int k = 0; k < 3 && tamanho > k * m.Pedaco; ++k) {
    if (f.Cheia()) quebra();
    const std::string pedaco = d.RemoveChar(rtl::Trim(rtl::Copy(memo, k * m.Pedaco + 1, m.Pedaco)));
    if (m.Runegat)
      f.ImpPadrao(f.Linha, m.ColunaPedaco, pedaco);
    else
      f.Imp(f.Linha, m.ColunaPedaco, pedaco);
    ++f.Linha;
  }
  Fecha(f, m, partes);
}

// ------------------------------------------------------------ fitted observation

constexpr int kLarguraObs = 126;

struct TAjustado {
  int Inicio, Linhas, Coluna;
};

// 126 '*', "Obs:" and the trimmed memo; its lines, 0 for an empty memo.
std::string TextoObs(const TDialogo& d) {
  return Replica("*", kLarguraObs) + "Obs:" + rtl::Trim(Memo(d));
}

int LinhasObs(const TDialogo& d) {
  if (rtl::Trim(Memo(d)).empty()) return 0;
  return (rtl::Length(TextoObs(d)) + kLarguraObs - 1) / kLarguraObs;
}

// The next line of the observation, filled out with 'X'.
void LinhaObs(TFolha& f, std::string& obs, int coluna) {
  if (rtl::Length(obs) < kLarguraObs) obs += ReplicaTexto("X", kLarguraObs - rtl::Length(obs));
  f.Imp(f.Linha, coluna, f.d.RemoveChar(rtl::Trim(rtl::Copy(obs, 1, kLarguraObs))));
  obs = rtl::Copy(obs, kLarguraObs + 1, rtl::Length(obs));
  ++f.Linha;
}

// The rows, the block fitted after the row that leaves it just room, and the last sheet's
// rule or observation with its 'X' lines.
template <class TLinha, class TFecha>
void ImprimeAjustado(TDialogo& d, const TAjustado& a, bool continua, TLinha linha, TFecha fecha) {
  TFolha f(d, a.Inicio, a.Linhas);
  const int n = LinhasObs(d);
  std::string obs = TextoObs(d);
  data::TQuery& q = f.Q();
  q.First();
  f.Consignatario = f.Campo("CONSIGNATARIO");
  f.EntregaConsignatario();
  TPartes partes = PartesKestrun(f);
  int marca = f.Linha;
  while (!q.Eof()) {
    if (f.Cheia()) {
      fecha(f, partes);
      if (continua) f.Imp(marca, 124, "CONTINUA...");
      d.RDprint1.Novapagina();
      f.NovaFolha();
    }
    linha(f);
    f.Soma();
    ++f.Linha;
    if (n > 0 && a.Linhas - n == f.Linha - a.Inicio) {
      while (!obs.empty()) LinhaObs(f, obs, a.Coluna);
      obs = TextoObs(d);
    }
    q.Next();
    marca = f.Linha;
    d.VerificaDiversos();
  }
  const bool vazio = rtl::Trim(Memo(d)).empty();
  if (vazio && !f.Cheia() && f.Linha != a.Inicio) {
    f.Imp(f.Linha, a.Coluna, Replica("*", kLarguraObs));
    ++f.Linha;
  }
  if (!f.Cheia() && f.Linha != a.Inicio)
    while (!vazio && f.Linha - a.Inicio <= a.Linhas - 1) LinhaObs(f, obs, a.Coluna);
  // The current row of the closing block is the last one.
  if (q.Eof() && !q.IsEmpty()) q.Last();
  fecha(f, partes);
}

}  // namespace

void ImprimeCertificadoSanitarioKestrun(TDialogo& d) { ImprimeMedio(d, kKestrun); }
void ImprimeCertificadoSanitarioKestrunNorte(TDialogo& d) { ImprimeMedio(d, kKestrunNorte); }
void ImprimeCertificadoSanitarioMarvex(TDialogo& d) { ImprimeMedio(d, kMarvex); }
void ImprimeCertificadoSanitarioRunegat(TDialogo& d) { ImprimeMedio(d, kRunegat); }

void ImprimeGuiaTransitoKestrun(TDialogo& d) {
  OrdenaRelatorioPorProduto(*d.Q_Relatorio);
  auto linha = [](TFolha& f) { f.LinhaItem(5, 76, 96, 115, 15, 9); };
  auto fecha = [](TFolha& f, const TPartes& p) {
    TDialogo& d = f.d;
    f.Imp(27, 18, f.Campo("NOTAS"));
    f.Imp(27, 58, d.edSerie->Text());
    f.Imp(27, 76, Peso(f.Peso));
    f.Imp(27, 96, Quantidade(f.Quantidade, 9));
    f.Imp(27, 122, Graus(d));
    f.Imp(29, 28, f.Campo("PONTO_EMBARQUE"));
    f.Imp(29, 84, p.Remetente);
    f.Imp(31, 28, "CARIMBO OFICIAL");
    f.Imp(31, 84, f.Consignatario);
    const std::string origem = f.Campo("ESTABELECIMENTO_ORIGEM");
    f.Imp(32, 35, !rtl::Trim(origem).empty() ? origem : "S.I.F " + f.Campo("SIF"));
    f.Imp(32, 86, p.Embarcador);
    f.Imp(34, 33, d.edMeioTransporte->Text());
    f.Imp(34, 84, f.Campo("DESTINO"));
    f.Imp(35, 35, HoraLacre(d));
    f.Imp(35, 84, d.edNumeroLacre->Text() + " / S.I.F " + f.Campo("SIF"));
    f.Imp(37, 74, Vias(d));
    f.Imp(39, 72, f.Campo("CIDADE"));
    f.Imp(39, 98, Dia(), print::normal);
    f.Imp(39, 110, Mes(), print::normal);
    f.Imp(39, 128, Ano(true), print::normal);
  };
  ImprimeAjustado(d, {12, 15, 5}, false, linha, fecha);
}

void ImprimeCertificadoSanitarioHalvorn(TDialogo& d) {
  auto linha = [](TFolha& f) { f.LinhaItem(9, 76, 97, 110); };
  auto fecha = [](TFolha& f, const TPartes& p) { Fecha(f, kKestrun, p); };
  ImprimeAjustado(d, {11, 12, 9}, true, linha, fecha);
}
