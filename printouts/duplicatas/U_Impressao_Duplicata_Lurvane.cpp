// Lurvane's trade bill: one job per title on the bills' text printer, with the
// special conditions asked once per call, the rural property's address where
// the title came from one, the agreement text and the title's observations.
// A bill is marked once the user confirmed its set-up and it was printed.
#include "frame/routines/Rotinas.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/ConsultasDuplicata.h"
#include "printouts/duplicatas/Duplicata.h"

namespace duplicata {

namespace {

using impressao::Cab;
using impressao::Lit;
using impressao::TCondicao;
using impressao::Val;

constexpr const char* kValor = ",0.00";

constexpr TCampo kGrade[] = {
    Val(7, 56, "DATA_EXTENSO"),
    Val(9, 7, "MES"),
    Val(9, 22, "ANO"),
    Cab(11, 29, "NUMERO_TITULO").F(print::comp17),
    Lit(11, 38, "R$"),
    Cab(11, 41, "VALOR").M(kValor).PE(10),
    Cab(11, 53, "NUMERO_TITULO").F(print::comp17),
    Val(11, 62, "VENCIMENTO").F(print::comp12),
    Val(13, 36, "ABATIMENTO").F(print::comp17),
    Val(13, 38, "DESCONTO"),
    Val(13, 60, "DATA_DESCONTO"),
    Val(14, 38, "CONDICOES").F(print::comp17),
    Cab(15, 39, "RAZAO_SOCIAL"),
    Val(16, 39, "ENDERECO"),
    Val(17, 39, "CIDADE"),
    Val(17, 66, "CEP").F(print::comp17),
    Val(17, 77, "UF").F(print::comp17),
    Cab(18, 39, "PRACA_PAGAMENTO").C(70).F(print::comp17),
    Cab(19, 39, "BAIRRO_COBRANCA").C(50).F(print::comp17),
    Val(20, 39, "DOCUMENTO").F(print::comp17),
    Val(20, 66, "INSCRICAO").F(print::comp17),
    Val(22, 38, "PALAVRAS1"),
    Val(23, 38, "PALAVRAS2"),
    Val(24, 38, "PALAVRAS3"),
    Cab(31, 29, "NOTA_DIA_SAIDA").SeCab(TCondicao::NaoNulo, "NOTA_DIA_SAIDA"),
    Cab(32, 29, "DESCRICAO_ESPECIE_COBRANCA"),
    Val(33, 29, "REPRESENTANTE"),
};

void Prepara(TContexto& ctx) {
  const TRegistro& r = ctx.Cabecalho;
  TF_Nota_Faturada& j = *ctx.Janela;
  auto& v = ctx.Valores;
  rtl::Variant titulo = r.Valor("SEQUENCIAL_TITULO_RECEBER");
  v["DATA_EXTENSO"] = DataPorExtenso(r.Valor("DATA_EMISSAO"));
  if (!r.Nulo("DATA_EMISSAO")) {
    int a = 0, m = 0, d = 0;
    rtl::DecodeDate(r.Valor("DATA_EMISSAO").AsDateTime(), a, m, d);
    v["MES"] = rtl::AnsiUpperCase(NomeMes(m));
    v["ANO"] = std::to_string(a);
  }
  v["VENCIMENTO"] = Vencimento(r, "DATA_EMISSAO", "DATA_VENCIMENTO");
  std::string acordo = impressao::Linhas(ctx, consultas::AcordoComercialTitulo(),
                                         "sequencial_titulo_receber", titulo)
                               .empty()
                           ? ""
                           : "REF. ACORDO COMERCIAL";
  if (r.Numero("ABATIMENTO") > 0) {
    v["ABATIMENTO"] = "R$ " + r.Texto("ABATIMENTO") + " " + acordo;
  } else if (r.Numero("DESCONTO") > 0) {
    v["DESCONTO"] = r.Texto("DESCONTO");
    v["DATA_DESCONTO"] = r.Texto("DATA_DESCONTO");
  }
  v["CONDICOES"] = j.CondEspeciais();
  // The address of the rural property the title's sale came from, value by value.
  auto rural = impressao::Linhas(ctx, consultas::PropriedadeRuralTitulo(),
                                 "p_sequencial_titulo_receber", titulo);
  auto escolhe = [&](const char* daPropriedade, const char* doTitulo) {
    std::string p = rural.empty() ? "" : rural[0].Texto(daPropriedade);
    return p.empty() ? r.Texto(doTitulo) : p;
  };
  v["ENDERECO"] = escolhe("ENDERECO", "ENDERECO");
  v["CIDADE"] = escolhe("CIDADE", "DESCRICAO");
  v["UF"] = escolhe("UF", "UF") + " ";
  v["CEP"] = escolhe("CEP", "CEP");
  v["INSCRICAO"] = escolhe("INSCRICAO_PRODUTOR", "INSCRICAO_ESTADUAL");
  PalavrasEDocumento(ctx, r.Numero("VALOR"));
  v["REPRESENTANTE"] = "REPRESENTANTE.: " + impressao::Trecho(r.Texto("REPRESENTANTE"), 1, 52);
}

// The title's observation rows, one to a line after line 13.
void Observacoes(TContexto& ctx) {
  data::TQuery& q = ctx.Janela->Q_Titulo_Observacao();
  q.Close();
  q.SetSQLText(consultas::TituloObservacao());
  q.ParamByName("sequencial_titulo_receber")
      ->SetValue(ctx.Cabecalho.Valor("SEQUENCIAL_TITULO_RECEBER"));
  q.Open();
  int linha = 13;
  for (q.First(); !q.Eof(); q.Next()) {
    TRegistro o;
    o.Le(q);
    ++linha;
    ctx.Imp(linha, 2, o.Texto("OBSERVACAO1"));
    ctx.Imp(linha, 5, o.Texto("OBSERVACAO2"));
    ctx.Imp(linha, 13, o.Texto("OBSERVACAO3"));
    ctx.Imp(linha, 17, PreencheEsquerda(rtl::FormatFloat("0.00", o.Numero("OBSERVACAO4")), 10));
  }
  q.Close();
}

TModeloDuplicata Monta() {
  TModeloDuplicata m;
  m.Nome = "Lurvane";
  m.Linhas = TLinhas::Lurvane;
  m.Marca = true;
  m.Grade = kGrade;
  m.SetupAntes = false;
  m.Prepara = Prepara;
  m.Depois = Observacoes;
  return m;
}

}  // namespace

const TModeloDuplicata& ModeloLurvane() {
  static const TModeloDuplicata m = Monta();
  return m;
}

}  // namespace duplicata

void ImprimeDuplicataLurvane(TF_Nota_Faturada*& janela) {
  duplicata::ImprimeDuplicatas(*janela, duplicata::ModeloLurvane());
}
