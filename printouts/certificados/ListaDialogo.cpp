// Row lists whose sheets the dialog's closing blocks close: Varnel and Wendrel certificates,
// Pandril, Zorvel, Zorvel Plenar and Wendrel permits.
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/certificados/Certificados.h"

using namespace certificados;

namespace {

using TBloco = void (TDialogo::*)();

enum class TFim { Pedacos, BlocoObs };

struct TListaDialogo {
  int Inicio, InicioMetodoC;
  int Deslocamento, DeslocamentoMetodoC;
  int Linhas, LinhasMetodoC;
  int Descricao, Peso, Quantidade, Volume;
  TBloco Bloco;  // nullptr: the layout's own closing block
  TFim Fim;
  bool Guia;
  // Observation pieces: the '*' rule's length and column, the pieces' width, and the
  // "CONTINUA..." columns of a break before the rule, the first piece and the others.
  int Regra, ColunaRegra, Largura;
  int ContinuaRegra, ContinuaPrimeiro, ContinuaOutros;
};

constexpr int kLarguraBloco = 150;  // Wendrel's observation pieces and filler lines

constexpr TListaDialogo kVarnel{12, 13, 0, -10, 10, 10, 15, 76, 97, 113,
                                &TDialogo::ImprimeTotaisCertificadoSanitario,
                                TFim::Pedacos, false, 70, 15, 126, 125, 125, 125};
// Without "METODO_C" the list starts on line 12 and its closing block on line 23: eleven rows
// a sheet, so no row shares that line with the block.
constexpr TListaDialogo kZorvel{12, 11, 0, -5, 11, 12, 15, 76, 97, 113,
                                &TDialogo::ImprimeTotaisGuiaTransitoZorvel,
                                TFim::Pedacos, true, 70, 15, 126, 125, 125, 125};
constexpr TListaDialogo kPlenar{11, 11, -5, -5, 12, 12, 7, 73, 97, 113, nullptr,
                                TFim::Pedacos, true, 70, 8, 126, 125, 125, 125};
constexpr TListaDialogo kPandril{14, 14, -3, -3, 10, 10, 8, 73, 89, 113,
                                 &TDialogo::ImprimeTotaisGuiaTransitoPandril,
                                 TFim::Pedacos, true, 74, 8, 119, 63, 100, 90};
constexpr TListaDialogo kWendrelCertificado{15, 15, -5, -5, 22, 22, 12, 98, 118, 135,
                                            &TDialogo::ImprimeTotaisCertificadoSanitarioWendrel,
                                            TFim::BlocoObs, false, 0, 0, 0, 0, 0, 0};
constexpr TListaDialogo kWendrelGuia{15, 15, -5, -5, 22, 22, 12, 98, 118, 135,
                                     &TDialogo::ImprimeTotaisGuiaTransitoWendrel,
                                     TFim::BlocoObs, true, 0, 0, 0, 0, 0, 0};

// The Plenar permit's own closing block, at fixed lines whatever the running line.
void FechaPlenar(TFolha& f) {
  TDialogo& d = f.d;
  const bool dados = ImprimeDados(d);
  f.Imp(24, 25, f.Campo("NOTAS"));
  f.Imp(24, 55, d.edSerie->Text());
  f.Imp(24, 73, Peso(d.Total_Peso));
  f.Imp(24, 96, Quantidade(d.Total_Quantidade));
  f.Imp(24, 112, Graus(d));
  f.Imp(26, 26, f.Campo("PONTO_EMBARQUE"));
  f.Imp(26, 89, f.Campo("REMETENTE"));
  f.Imp(27, 25, "ZORVEL");
  f.Imp(27, 90, d.ImprimeDiversos ? std::string("DIVERSOS") : d.Consignatario_Ini);
  f.Imp(28, 27, f.Campo("ESTABELECIMENTO_ORIGEM") + "- S.I.F " + d.EdtSif->Text());
  f.Imp(28, 89, rtl::Copy(f.Campo("EMBARCADOR"), 1, 35));
  // The e-document company's town and name, when the opener handed them over.
  if (dados && !d.NomeEmpresaSelecao.empty()) {
    f.Imp(28, 37, d.CidadeSelecao);
    f.Imp(28, 27, rtl::Copy(d.NomeEmpresaSelecao, 1, 35));
  }
  f.Imp(29, 26, dados ? "Rodoviário - " + d.edPlaca->Text() : d.edMeioTransporte->Text());
  f.Imp(29, 87, d.ImprimeDiversos ? std::string("DIVERSOS") : f.Campo("DESTINO"));
  f.Imp(30, 36, HoraLacre(d));
  f.Imp(30, 87, d.edNumeroLacre->Text());
  f.Imp(31, 60, Vias(d));
  f.Imp(34, 25, PreencheEsquerda(f.Campo("CIDADE"), 24) + ",", print::normal);
  f.Imp(34, 75, Dia(), print::normal);
  f.Imp(34, 95, Mes(), print::normal);
  f.Imp(34, 120, Ano(false), print::normal);
}

void Imprime(TDialogo& d, const TListaDialogo& m, bool leMetodo) {
  const bool metodoC =
      leMetodo && [] {
        const rtl::Variant v = LeConfiguracao("calculo_faturamento");
        return !v.IsNull() && rtl::Trim(v.AsString()) == "METODO_C";
      }();
  TFolha f(d, metodoC ? m.InicioMetodoC : m.Inicio, metodoC ? m.LinhasMetodoC : m.Linhas,
           metodoC ? m.DeslocamentoMetodoC : m.Deslocamento);
  auto fecha = [&] {
    // The sheet's own totals, also for a sheet that holds no row.
    d.Total_Quantidade = f.Quantidade;
    d.Total_Peso = f.Peso;
    if (m.Bloco)
      (d.*m.Bloco)();
    else
      FechaPlenar(f);
  };
  auto quebra = [&](int continua, bool marca = true) {
    fecha();
    if (marca) f.Imp(f.Ultima, continua, "CONTINUA...");
    d.RDprint1.Novapagina();
    f.NovaFolha();
  };

  data::TQuery& q = f.Q();
  q.First();
  f.Consignatario = f.Campo("CONSIGNATARIO");
  f.Destino = f.Campo("DESTINO");
  while (!q.Eof()) {
    if (f.Cheia()) quebra(125);
    f.LinhaItem(m.Descricao, m.Peso, m.Quantidade, m.Volume);
    f.Avanca();
    f.Entrega();
  }

  const std::string memo = Memo(d);
  if (m.Fim == TFim::Pedacos) {
    if (MemoTemLinha(d) || !f.Cheia()) {
      if (f.Cheia()) quebra(m.ContinuaRegra);
      if (f.Linha != f.Inicio) {
        f.Imp(f.Linha, m.ColunaRegra, Replica("*", m.Regra), print::normal);
        ++f.Linha;
      }
    }
    const int tamanho = rtl::Length(rtl::Trim(memo));
    for (int k = 0; k < 3; ++k) {
      if (tamanho <= k * m.Largura) break;
      if (f.Cheia()) quebra(k == 0 ? m.ContinuaPrimeiro : m.ContinuaOutros);
      f.Imp(f.Linha, 15, d.RemoveChar(rtl::Trim(rtl::Copy(memo, k * m.Largura + 1, m.Largura))));
      ++f.Linha;
    }
  } else {
    if (m.Guia && MemoTemLinha(d) && f.Cheia()) quebra(125);
    std::string t = rtl::Trim(TextoEmUmaLinha(rtl::Trim(memo)));
    if (!t.empty()) t = "OBS: " + t;
    while (!t.empty()) {
      if (f.Cheia()) quebra(0, false);
      std::string peca = rtl::Copy(t, 1, kLarguraBloco);
      t = rtl::Copy(t, kLarguraBloco + 1, rtl::Length(t));
      peca += Replica("*", kLarguraBloco - rtl::Length(peca));
      f.Imp(f.Linha, m.Descricao, peca);
      ++f.Linha;
    }
    while (!f.Cheia()) {
      f.Imp(f.Linha, m.Descricao, Replica("*", kLarguraBloco));
      ++f.Linha;
    }
  }
  fecha();
}

}  // namespace

void ImprimeCertificadoSanitarioVarnel(TDialogo& d) { Imprime(d, kVarnel, true); }
void ImprimeCertificadoSanitarioWendrel(TDialogo& d) { Imprime(d, kWendrelCertificado, false); }
void ImprimeGuiaTransitoPandril(TDialogo& d) { Imprime(d, kPandril, false); }
void ImprimeGuiaTransitoZorvel(TDialogo& d) { Imprime(d, kZorvel, true); }
void ImprimeGuiaTransitoZorvelPlenar(TDialogo& d) { Imprime(d, kPlenar, false); }
void ImprimeGuiaTransitoWendrel(TDialogo& d) { Imprime(d, kWendrelGuia, false); }
