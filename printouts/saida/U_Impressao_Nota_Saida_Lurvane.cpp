// Lurvane's two forms (the older and the newer, whose item line also carries
// the IPI): 68 lines of 80 columns at 17 characters per inch, one job for the
// run, carried over with "A TRANSPORTAR" / "DE TRANSPORTE" past 20 rows.
#include "frame/routines/Rotinas.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/ConsultasNotaFaturada.h"
#include "printouts/saida/Layouts.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";

constexpr TCampo kCabecalho[] = {
    Val(3, 130, "NUMERO_TEXTO"),
    Lit(3, 104, "X"),
    Cab(8, 24, "DESCRICAO_NATUREZA_OPERACAO").C(25),
    Cab(8, 50, "CODIGO_NATUREZA_OPERACAO"),
    Val(11, 24, "CLIENTE"),
    Val(11, 101, "DOCUMENTO_LURVANE"),
    Cab(11, 126, "DATA_EMISSAO"),
    Cab(13, 24, "ENDERECO_CLIENTE"),
    Cab(13, 81, "BAIRRO_CLIENTE"),
    Cab(13, 109, "CEP_CLIENTE"),
    Cab(13, 126, "DATA_SAIDA").C(1, 10),
    Cab(15, 24, "CIDADE_CLIENTE"),
    Cab(15, 75, "FONE_CLIENTE"),
    Cab(15, 92, "UF_CLIENTE"),
    Cab(15, 102, "INSCRICAO_ESTADUAL_CLIENTE"),
    Cab(15, 126, "DATA_SAIDA").C(11, 9),  // " hh:nn:ss" of the text
};

constexpr TCampo kPrimeira[] = {
    Val(16, 45, "TITULO"),
};

constexpr TCampo kProduto[] = {
    Item(20, "CODIGO_GRUPO"),
    Item(24, "CODIGO_PRODUTO").M("######").D(7),
    Item(33, "NOME_PRODUTO").C(25),
    Item(60, "QUANTIDADE").M("###").D(3),
    Lit(0, 65, "PC"),
    Item(89, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(93, "CODIGO_UNIDADE_MEDIDA"),
    Item(95, "PESO_LIQUIDO").M("##0.000#").D(10),
    Item(107, "VALOR_UNITARIO").M(kMoeda).D(10),
    Item(122, "VALOR_TOTAL_PRODUTO").M(kMoeda).D(11),
    Item(133, "ALIQUOTA_ICMS").M("0%").D(5),
};

constexpr TCampo kProdutoNovo[] = {
    Item(20, "CODIGO_GRUPO"),
    Item(24, "CODIGO_PRODUTO").M("######").D(7),
    Item(33, "NOME_PRODUTO").C(25),
    Item(60, "QUANTIDADE").M("###").D(3),
    Lit(0, 65, "PC"),
    Item(80, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(88, "CODIGO_UNIDADE_MEDIDA"),
    Item(89, "PESO_LIQUIDO").M("##0.000#").D(10),
    Item(96, "VALOR_UNITARIO").M(kMoeda).D(10),
    Item(111, "VALOR_TOTAL_PRODUTO").M(kMoeda).D(11),
    Item(123, "ALIQUOTA_ICMS").M("0%").D(3),
    Item(127, "ALIQUOTA_IPI").M("0%").D(3),
    Item(129, "VALOR_IPI").M("###,##0.00").D(9),
};

constexpr TCampo kDesconto[] = {
    Item(33, "NOME_PRODUTO").C(35),
    Item(101, "VALOR_TOTAL_PRODUTO").M(kMoeda).D(11),
};

// Lines 50 to 64 that every sheet carries.
#define LURVANE_PE                                                                  \
  Lit(50, 64, "DIVERSAS"), Cab(50, 83, "NUMERO_PEDIDO"), Val(51, 55, "REF_PEDIDO"), \
      Val(53, 78, "POSTO_FISCAL"), Cab(59, 78, "REPRESENTANTE_FANTASIA"),           \
      Val(64, 124, "NUMERO_TEXTO")

constexpr TCampo kContinua[] = {
    Lit(41, 24, "******"),
    Lit(41, 52, "******"),
    Lit(41, 72, "******"),
    Lit(41, 94, "******"),
    Lit(41, 115, "******"),
    Lit(43, 24, "******"),
    Lit(43, 52, "******"),
    Lit(43, 94, "******"),
    Lit(43, 115, "******"),
    Lit(46, 24, "****************"),
    Lit(46, 95, "*******"),
    Lit(46, 114, "********"),
    Lit(48, 24, "****************"),
    Lit(48, 81, "*******"),
    Lit(48, 114, "*********"),
    Lit(50, 30, "***"),
    Lit(50, 46, "*****"),
    Lit(50, 102, "*******"),
    Lit(50, 119, "*******"),
    LURVANE_PE,
};

constexpr TCampo kRodape[] = {
    Cab(39, 45, "OBSERVACOES").SeCab(TCondicao::NaoNulo, "OBSERVACOES"),
    Cab(41, 24, "BASE_ICMS").M(kMoeda).D(15),
    Cab(41, 41, "IMPOSTO_ICMS").M(kMoeda).D(15),
    Cab(41, 72, "BASE_ICMS_SUBSTITUICAO").M(kMoeda).D(15),
    Cab(41, 94, "IMPOSTO_ICMS_SUBSTITUICAO").M(kMoeda).D(15),
    Cab(41, 105, "TOTAL_PRODUTOS").M(kMoeda).D(21),
    Cab(43, 24, "FRETE").M(kMoeda).D(15),
    Lit(43, 52, "0,00"),
    Lit(43, 94, "0,00"),
    Cab(43, 105, "VALOR_TOTAL").M(kMoeda).D(21),
    Lit(44, 65, "CARGA PROPRIA").SeCab(TCondicao::Igual, "TIPO_TRANSPORTE", "PR"),
    Cab(46, 24, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(46, 91, "TIPO_FRETE").SeCab(TCondicao::Diferente, "TIPO_TRANSPORTE", "PR"),
    Cab(46, 95, "PLACA_VEICULO"),
    Cab(46, 109, "UF_TRANSPORTADORA"),
    Cab(46, 114, "CGC_TRANSPORTADORA"),
    Cab(48, 24, "ENDERECO_TRANSPORTADORA"),
    Cab(48, 81, "CIDADE_TRANSPORTADORA"),
    Cab(48, 114, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(50, 30, "QUANTIDADE_VOLUMES"),
    Cab(50, 46, "ESPECIE_VOLUMES"),
    Cab(50, 102, "PESO_BRUTO").M("#,##0.000").D(9),
    Cab(50, 119, "PESO_LIQUIDO").M("#,##0.000").D(9),
    Val(58, 24, "ICMS_FRETE").SeCab(TCondicao::NaoZero, "VALOR_ICMS_FRETE"),
    Lit(59, 24, " grafica.").SeCab(TCondicao::NaoZero, "VALOR_ICMS_FRETE"),
    LURVANE_PE,
};

#undef LURVANE_PE

void Prepara(TContexto& ctx, bool novo) {
  const TRegistro& cab = ctx.Cabecalho;
  auto& v = ctx.Valores;
  v["CLIENTE"] = cab.Texto("CODIGO_CLIENTE") + "- " + cab.Texto("RAZAO_SOCIAL_CLIENTE");
  std::string tipo = Escalar(
      ctx, "select tipo_pessoa from zelta_fin.cliente where codigo_cliente = :codigo_cliente",
      "codigo_cliente", cab.Valor("CODIGO_CLIENTE"));
  bool cnpj = tipo == "J" || (novo && !cab.Nulo("CNPJ_PR"));
  std::string documento =
      novo && !cab.Nulo("CNPJ_PR") && tipo != "J" ? cab.Texto("CNPJ_PR") : cab.Texto("CGC_CLIENTE");
  v["DOCUMENTO_LURVANE"] = CortaDocumento(documento, cnpj ? "J" : "F");
  std::string pedido = cab.Texto("PEDIDO_CLIENTE");
  v["REF_PEDIDO"] = pedido == "S/N" || pedido == "-" ? "" : "Ref. Pedido Nº " + pedido;
  std::string posto = TextoInstalacao("POSTO_FISCAL_LURVANE");
  v["POSTO_FISCAL"] = "CODIGO DO POSTO FISCAL: " + posto;
  v["ICMS_FRETE"] = "ICMS do Frete R$ " + rtl::FormatFloat(kMoeda, cab.Numero("VALOR_ICMS_FRETE")) +
                    " , a ser recolhido em conta";
  // The first title of the order, by due date.
  auto titulos =
      Linhas(ctx, consultas::Fatura(), "sequencial_nota_saida", cab.Valor("SEQUENCIAL_NOTA_SAIDA"));
  if (!titulos.empty()) {
    const TRegistro& t = titulos.front();
    std::string numero = t.Texto("NUMERO_TITULO");
    size_t traco = numero.find('-');
    v["TITULO"] = "Titulo : " + ctx.Valor("NUMERO_INTEIRO") + "-" +
                  (traco == std::string::npos ? numero : numero.substr(traco + 1)) +
                  "  VENC : " + t.Texto("DATA_VENCIMENTO") +
                  " Valor : " + rtl::FloatToStr(t.Numero("VALOR"));
  }
}

void Fecha(TContexto& ctx) {
  if (!ctx.Cabecalho.Nulo("OBSERVACAO_NOTA"))
    ctx.Imp(ctx.Linha + 1, 24, TextoEmUmaLinha(ctx.Cabecalho.Texto("OBSERVACAO_NOTA")));
}

TLayout Monta(bool novo) {
  TLayout l;
  l.Nome = novo ? "Lurvane (novo)" : "Lurvane";
  l.Impressora = 1;
  l.Linhas = 68;
  // The form runs to column 137 (the rate right-aligned from column 133): 80
  // columns would cut every box right of the middle off.
  l.Colunas = 140;
  l.Lpp = print::Oito;
  l.Pitch = print::S17cpp;
  l.Portao = TPortao::Nenhum;
  l.Job = TJob::PorExecucao;
  l.Canal = TCanal::ClausulaIn;
  l.ConsultaCabecalho = consultas::ImprimeNotaLurvane().c_str();
  l.Itens = TLayout::TItens::Lurvane;
  l.Numeracao = TNumeracao::TravaSemZeros;
  l.NumeroAvanca = false;
  l.Gravacao = TGravacao::AtualizaNota;
  l.Guarda = TGuarda::NaoImpressaSemDigito;
  l.Cabecalho = kCabecalho;
  l.Primeira = kPrimeira;
  l.Rodape = kRodape;
  l.RegrasItens.ColunaProduto = "ID_ITEM_SAIDA_PRODUTO";
  l.RegrasItens.ProdutoNaoZero = true;
  l.RegrasItens.ColunaObservacao = "OBSERVACAO";
  l.RegrasItens.Produto =
      novo ? std::span<const TCampo>(kProdutoNovo) : std::span<const TCampo>(kProduto);
  l.RegrasItens.Texto = kDesconto;
  l.RegrasItens.ColunaObs = 24;
  l.RegrasItens.ObservacaoUmaLinha = true;
  l.RegrasItens.AlturaObservacao = 2;
  l.RegrasItens.PesoObservacao = 2;
  l.RegrasItens.PesoTexto = 2;
  l.RegrasItens.ColunaValor = "VALOR_TOTAL_PRODUTO";
  l.Area.Modo = TModoArea::Transporte;
  l.Area.LinhaAntes = 18;
  l.Area.CapacidadePrimeira = 20;
  l.Area.CapacidadeSeguinte = 20;
  l.Area.ATransportar = "A TRANSPORTAR....    ";
  l.Area.MascaraATransportar = "##,###,##0.00";
  l.Area.ColunaATransportar = 32;
  l.Area.DeTransporte = "DE TRANSPORTE .....  ";
  l.Area.MascaraDeTransporte = kMoeda;
  l.Area.ColunaDeTransporte = 32;
  l.Area.Continua = kContinua;
  l.Prepara = [novo](TContexto& ctx) { Prepara(ctx, novo); };
  l.Fecha = Fecha;
  return l;
}

}  // namespace

const TLayout& LayoutLurvane() {
  static const TLayout l = Monta(false);
  return l;
}

const TLayout& LayoutLurvaneNovo() {
  static const TLayout l = Monta(true);
  return l;
}

}  // namespace impressao

void ImprimeNotaSaidaLurvane(TF_Nota_Faturada*& janela) {
  impressao::ImprimeNotaSaida(*janela, impressao::LayoutLurvane());
}

void ImprimeNotaSaidaLurvaneNovo(TF_Nota_Faturada*& janela) {
  impressao::ImprimeNotaSaida(*janela, impressao::LayoutLurvaneNovo());
}
