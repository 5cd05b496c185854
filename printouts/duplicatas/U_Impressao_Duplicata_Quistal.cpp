// Quistal's trade bill: one job per title on the bills' text printer, the
// bill's value in the title's index on the invoice's issue date (its own value
// when it keeps no index); nothing is marked.
#include "frame/routines/Rotinas.h"
#include "platform/rtl/DateTime.h"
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
    Val(7, 39, "DATA_EXTENSO"),
    Lit(12, 3, "R$"),
    Cab(12, 5, "VALOR_NOTA_SAIDA").M(kValor).PE(10),
    Cab(12, 16, "NOTA_SAIDA"),
    Lit(12, 28, "R$"),
    Val(12, 30, "VALOR"),
    Cab(12, 41, "NUMERO_TITULO"),
    Val(12, 53, "VENCIMENTO").F(print::comp12),
    Cab(14, 28, "DESCONTO"),
    Lit(14, 43, "_").F(print::comp12),
    Cab(14, 50, "DATA_DESCONTO").SeCab(TCondicao::NaoNulo, "DATA_DESCONTO"),
    Lit(14, 50, "_").F(print::comp12).SeCab(TCondicao::Nulo, "DATA_DESCONTO"),
    Cab(18, 27, "RAZAO_SOCIAL"),
    Cab(19, 27, "ENDERECO_COBRANCA"),
    Cab(20, 27, "PRACA_PAGAMENTO"),
    Val(20, 63, "UF_COBRANCA").F(print::comp17),
    Cab(21, 27, "PRACA_PAGAMENTO"),
    Cab(21, 63, "CEP_COBRANCA").F(print::comp17),
    Val(22, 27, "DOCUMENTO").F(print::comp17),
    Cab(22, 59, "INSCRICAO_ESTADUAL").F(print::comp17),
    Val(24, 28, "PALAVRAS1"),
    Val(25, 28, "PALAVRAS2"),
    Val(26, 28, "PALAVRAS3"),
    Cab(30, 27, "MORA_DIARIA").M(kValor).PE(5),
    Val(32, 23, "DIA"),
    Val(32, 29, "MES"),
    Val(32, 35, "ANO"),
};

void Prepara(TContexto& ctx) {
  const TRegistro& r = ctx.Cabecalho;
  auto& v = ctx.Valores;
  auto indice = impressao::Linhas(ctx, consultas::IndiceTitulo(), "p_sequencial_titulo_receber",
                                  r.Valor("SEQUENCIAL_TITULO_RECEBER"));
  double fator =
      indice.empty() || indice[0].Nulo("VALOR_INDICE") ? 1 : indice[0].Numero("VALOR_INDICE");
  double valor = r.Numero("VALOR_DUPLICATA") * fator;
  v["VALOR"] = PreencheEsquerda(rtl::FormatFloat(kValor, valor), 10);
  v["DATA_EXTENSO"] = DataPorExtenso(r.Valor("DATA_EMISSAO"));
  v["VENCIMENTO"] = Vencimento(r, "DATA_EMISSAO", "DATA_VENCIMENTO");
  v["UF_COBRANCA"] = r.Texto("UF_COBRANCA") + " ";
  PalavrasEDocumento(ctx, valor);
  if (!r.Nulo("DATA_EMISSAO")) {
    int a = 0, m = 0, d = 0;
    rtl::DecodeDate(r.Valor("DATA_EMISSAO").AsDateTime(), a, m, d);
    v["DIA"] = rtl::FormatFloat("00", d);
    v["MES"] = rtl::FormatFloat("00", m);
    v["ANO"] = std::to_string(a);
  }
}

TModeloDuplicata Monta() {
  TModeloDuplicata m;
  m.Nome = "Quistal";
  m.Linhas = TLinhas::Quistal;
  m.Marca = false;
  m.Grade = kGrade;
  m.SetupAntes = true;
  m.Prepara = Prepara;
  return m;
}

}  // namespace

const TModeloDuplicata& ModeloQuistal() {
  static const TModeloDuplicata m = Monta();
  return m;
}

}  // namespace duplicata

void ImprimeDuplicataQuistal(TF_Nota_Faturada*& janela) {
  duplicata::ImprimeDuplicatas(*janela, duplicata::ModeloQuistal());
}
