// Quistal's form: 66 lines at 12 characters per inch on RDprint3, one job for
// the run, carried over past 15 item lines; the invoice may go to a rural
// property of the client, titles in an index are shown converted, every
// invoice closes with the packaging declaration, and the product account of
// its order takes the form number.
#include <algorithm>

#include "frame/routines/Rotinas.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/ConsultasNotaFaturada.h"
#include "printouts/saida/Layouts.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";

constexpr TCampo kCabecalho[] = {
    Lit(2, 63, "XX"),
    Cab(7, 2, "DESCRICAO_NATUREZA_OPERACAO"),
    Cab(7, 34, "CODIGO_NATUREZA_OPERACAO"),
    Cab(10, 2, "RAZAO_SOCIAL_CLIENTE"),
    Val(10, 64, "DOCUMENTO"),
    Cab(10, 87, "DATA_EMISSAO"),
    Cab(12, 2, "ENDERECO_CLIENTE"),
    Cab(12, 48, "BAIRRO_CLIENTE"),
    Cab(12, 73, "CEP_CLIENTE"),
    Cab(12, 87, "DATA_SAIDA").C(1, 10),
    Cab(14, 2, "CIDADE_CLIENTE"),
    Cab(14, 60, "UF_CLIENTE"),
    Cab(14, 64, "INSCRICAO_ESTADUAL_CLIENTE"),
    Val(39, 8, "NR_PEDIDO"),
    Val(40, 78, "REGISTRO"),
};

constexpr TCampo kProduto[] = {
    Item(2, "CODIGO_PRODUTO"),
    Item(8, "DESCRICAO_LINHA").F(print::comp17),
    Item(48, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(52, "CODIGO_UNIDADE_MEDIDA"),
    Item(55, "QUANTIDADE").M(",0.00").PE(6),
    Item(65, "VALOR_UNITARIO").M("#,##0.000000").PE(12),
    Item(79, "VALOR_TOTAL_PRODUTO").M("##,###,##0.00#").PE(14),
    Item(92, "ALIQUOTA_ICMS").M("0%").PE(5).SeItem(TCondicao::NaoNulo, "ALIQUOTA_ICMS"),
    Item(92, "ALIQUOTA_ICMS").M("##%").PE(5).SeItem(TCondicao::Nulo, "ALIQUOTA_ICMS"),
};

constexpr TCampo kContinua[] = {
    Lit(42, 8, "******"),
    Lit(42, 24, "******"),
    Lit(42, 50, "******"),
    Lit(42, 70, "******"),
    Lit(42, 82, "******"),
    Lit(44, 8, "******"),
    Lit(44, 24, "******"),
    Lit(44, 50, "******"),
    Lit(44, 70, "******"),
    Lit(44, 82, "******"),
    Lit(47, 4, "****************"),
    Lit(47, 58, "**"),
    Lit(47, 60, "********"),
    Lit(47, 75, "***"),
    Lit(49, 4, "****************"),
    Lit(49, 48, "****************"),
    Lit(49, 71, "***"),
    Lit(49, 75, "*********"),
    Lit(51, 10, "***"),
    Lit(51, 20, "*****"),
    Lit(51, 72, "*******"),
    Lit(51, 85, "*******"),
};

constexpr TCampo kRodape[] = {
    Cab(42, 3, "BASE_ICMS").M(kMoeda),
    Cab(42, 22, "IMPOSTO_ICMS").M(kMoeda),
    Lit(42, 50, "0,00"),
    Lit(42, 70, "0,00"),
    Cab(42, 82, "TOTAL_PRODUTOS").M(kMoeda),
    Cab(44, 3, "FRETE").M(kMoeda),
    Lit(44, 22, "0,00"),
    Lit(44, 50, "0,00"),
    Lit(44, 70, "0,00"),
    Cab(44, 82, "VALOR_TOTAL").M(kMoeda),
    Cab(47, 4, "TRANSPORTATORA_E_MOTORISTA").F(print::comp17),
    Cab(47, 58, "TIPO_FRETE"),
    Cab(47, 60, "PLACA_VEICULO"),
    Val(47, 75, "DOCUMENTO_TRANSPORTADORA"),
    Cab(49, 4, "ENDERECO_TRANSPORTADORA"),
    Cab(49, 48, "CIDADE_TRANSPORTADORA"),
    Cab(49, 71, "UF_TRANSPORTADORA"),
    Cab(49, 75, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(51, 10, "QUANTIDADE_VOLUMES"),
    Cab(51, 20, "ESPECIE_VOLUMES"),
    Cab(51, 72, "PESO_BRUTO").M("#,##0.000").PE(9),
    Cab(51, 85, "PESO_LIQUIDO").M("#,##0.000").PE(9),
    Val(53, 2, "DECLARACAO_1").F(print::comp17),
    Val(54, 2, "DECLARACAO_2").F(print::comp17),
    Val(55, 2, "DECLARACAO_3").F(print::comp17),
    Val(56, 2, "DECLARACAO_4").F(print::comp17),
    Val(57, 2, "DECLARACAO_5").F(print::comp17),
    Val(58, 2, "DECLARACAO_6").F(print::comp17),
    Val(59, 2, "DECLARACAO_7").F(print::comp17),
    // Below the declaration, whose second line runs through column 10 of line 54.
    Val(60, 10, "OBSERVACAO_NOTA"),
};

constexpr const char* kDeclaracao =
    "Declaramos que o(s) produto(s) está(ao) adequadamente embalado(s) e acondicionado(s) para "
    "suportar "
    "os riscos de carregamento, transporte, descarga e transbordo conf. Legislação em vigor."
    "Siga as instruções contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:";

// The order's observations stand between the items and the order line (39).
constexpr int kPrimeiraObservacao = 34;
constexpr int kUltimaObservacao = 38;

// The conversion of the titles: 1 for an index "REAL", the index's value at the
// issue date otherwise; a title outside any index, or an index without a value
// at that date, shows its own value.
double FatorTitulos(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  data::TQuery q(ctx.Db);
  q.SetSQLText(consultas::IndiceTitulos());
  q.ParamByName("p_data_base")->SetValue(rtl::Variant(cab.Valor("DATA_EMISSAO").AsDateTime()));
  q.ParamByName("p_sequencial_nota_saida")->SetValue(cab.Valor("SEQUENCIAL_NOTA_SAIDA"));
  q.Open();
  if (q.Eof()) return 1;
  TRegistro r;
  r.Le(q);
  if (rtl::UpperCase(r.Texto("DESCRICAO")) == "REAL" || r.Nulo("VALOR_INDICE")) return 1;
  return r.Numero("VALOR_INDICE");
}

void Titulos(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  auto titulos = Linhas(ctx, consultas::TituloNota(), "SEQUENCIAL_NOTA_SAIDA",
                        cab.Valor("SEQUENCIAL_NOTA_SAIDA"));
  if (titulos.empty()) return;
  double fator = FatorTitulos(ctx);
  struct TBloco {
    int Numero, Vencimento, Valor, Largura;
  };
  constexpr TBloco kBlocos[] = {{2, 17, 31, 15}, {50, 65, 78, 21}};
  for (size_t k = 0; k < titulos.size() && k < 4; ++k) {
    const TRegistro& t = titulos[k];
    const TBloco& b = kBlocos[k / 2];
    int linha = 17 + static_cast<int>(k % 2);
    // The numbers the titles take with the invoice's.
    std::string numero = t.Texto("NUMERO_TITULO");
    if (ctx.Valor("TITULOS_RENUMERADOS") == "S") numero = TituloRenumerado(ctx.Numero, numero);
    ctx.Imp(linha, b.Numero, numero);
    ctx.Imp(linha, b.Vencimento, t.Texto("VENCIMENTO"));
    ctx.Imp(
        linha, b.Valor,
        PreencheEsquerda(rtl::FormatFloat(kMoeda, t.Numero("VALOR_PARCELA") * fator), b.Largura));
  }
}

void Prepara(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  auto& v = ctx.Valores;
  // Every type but "J" is a person's CPF here, a client abroad included.
  v["DOCUMENTO"] =
      CortaDocumento(cab.Texto("CGC_CLIENTE"), cab.Texto("TIPO_PESSOA") == "J" ? "J" : "F");
  v["NR_PEDIDO"] = "Nr. Pedido: " + cab.Texto("NUMERO_PEDIDO");
  v["REGISTRO"] = TextoInstalacao("REGISTRO_QUISTAL");
  v["DOCUMENTO_TRANSPORTADORA"] = DocumentoEntidadeTransportadora(ctx);
  v["OBSERVACAO_NOTA"] = TextoEmUmaLinha(cab.Texto("OBSERVACAO_NOTA"));
  std::string declaracao = kDeclaracao + TextoInstalacao("DEVOLUCAO_EMBALAGEM_QUISTAL");
  for (int k = 0; k < 7; ++k)
    v["DECLARACAO_" + std::to_string(k + 1)] =
        RemoveAcentos(Trecho(declaracao, 1 + 60 * k, k < 6 ? 60 : 40));
  for (TRegistro& item : ctx.Itens)
    item.Define("DESCRICAO_LINHA", Trecho(item.Texto("NOME_PRODUTO"), 1, 25) + "/" +
                                       Trecho(item.Texto("NOME_LINHA"), 1, 20));
  Titulos(ctx);
}

// The observations from line 34, or higher up when more of them follow, never
// on an item line nor past line 38: more than that are refused rather than
// printed over the order line and the totals.
void Fecha(TContexto& ctx) {
  auto obs =
      Linhas(ctx, consultas::ObsQuist(), "SEQ_NOTA", ctx.Cabecalho.Valor("SEQUENCIAL_NOTA_SAIDA"));
  int n = static_cast<int>(obs.size());
  int linha = std::max(ctx.Linha + 1, std::min(kPrimeiraObservacao, kUltimaObservacao + 1 - n));
  if (linha + n - 1 > kUltimaObservacao) throw ERecusa("A nota possui mais itens que o permitido!");
  for (const TRegistro& o : obs) ctx.Imp(linha++, 2, TextoEmUmaLinha(o.Texto("OBSERVACAO")));
}

// The order's product account movements carry the form number.
void Carimba(TContexto& ctx) {
  data::TQuery q(ctx.Db);
  q.SetSQLText(consultas::CarimbaContaCorrenteProduto());
  q.ParamByName("documento")->SetValue(rtl::Variant(TextoInteiro(ctx.Numero)));
  q.ParamByName("sequencial_nota_saida")->SetValue(ctx.Cabecalho.Valor("SEQUENCIAL_NOTA_SAIDA"));
  q.ExecSQL();
}

TLayout Monta() {
  TLayout l;
  l.Nome = "Quistal";
  l.Impressora = 3;
  l.Linhas = 66;
  // The second titles block runs to column 98.
  l.Colunas = 100;
  l.Pitch = print::S12cpp;
  l.DefineSpooler = false;
  l.Portao = TPortao::SetupObrigatorio;
  l.Job = TJob::PorExecucao;
  l.Canal = TCanal::ClausulaIn;
  l.ConsultaCabecalho = consultas::ImprimeNotaQuistal().c_str();
  l.Itens = TLayout::TItens::Pedido;
  l.Numeracao = TNumeracao::TravaSemZeros;
  l.Gravacao = TGravacao::AtualizaNotaOuMarca;
  l.Guarda = TGuarda::NaoImpressa;
  l.Cabecalho = kCabecalho;
  l.Rodape = kRodape;
  l.RegrasItens.ColunaProduto = "ID_ITEM_SAIDA_PRODUTO";
  l.RegrasItens.ProdutoNaoZero = true;
  // Discounts and observations of the item query take no line but count one.
  l.RegrasItens.ColunaObservacao = nullptr;
  l.RegrasItens.AlturaTexto = 0;
  l.RegrasItens.Produto = kProduto;
  l.RegrasItens.ObsProduto = "OBSERVACAO_PRODUTO";
  l.RegrasItens.ObsProdutoColuna = 7;
  l.RegrasItens.ObsProdutoFonte = print::comp17;
  l.RegrasItens.ObsProdutoCorte = 55;
  l.RegrasItens.ObsProdutoResto = 120;
  l.RegrasItens.ColunaValor = "VALOR_TOTAL_PRODUTO";
  l.Area.Modo = TModoArea::Transporte;
  l.Area.LinhaAntes = 20;
  l.Area.LinhaAntesSeguinte = 21;
  l.Area.CapacidadePrimeira = 16;
  l.Area.CapacidadeSeguinte = 16;
  l.Area.SaltoATransportar = 1;
  l.Area.ATransportar = "A TRANSPORTAR....    ";
  l.Area.MascaraATransportar = "##,###,##0.00";
  l.Area.ColunaATransportar = 28;
  l.Area.DeTransporte = "DE TRANSPORTE .....  ";
  l.Area.MascaraDeTransporte = kMoeda;
  l.Area.ColunaDeTransporte = 1;
  l.Area.Continua = kContinua;
  l.Prepara = Prepara;
  l.Fecha = Fecha;
  l.Impresso = Carimba;
  return l;
}

}  // namespace

const TLayout& LayoutQuistal() {
  static const TLayout l = Monta();
  return l;
}

}  // namespace impressao

void ImprimeNotaSaidaQuistal(TF_Nota_Faturada*& janela) {
  impressao::ImprimeNotaSaida(*janela, impressao::LayoutQuistal());
}
