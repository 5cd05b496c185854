// Brendil's form: 66 lines at 17 characters per inch on RDprint2, one job for
// the run, carried over with "A TRANSPORTAR" / "DE TRANSPORTE" past 18 rows.
// The form number is the invoice's own, or the typed one (series 'U').
#include "frame/routines/Rotinas.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/ConsultasNotaFaturada.h"
#include "printouts/saida/Layouts.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";

constexpr TCampo kCabecalho[] = {
    Lit(2, 90, "XX"),
    Val(3, 124, "NUMERO_TEXTO"),
    Cab(7, 2, "DESCRICAO_NATUREZA_OPERACAO"),
    Cab(7, 47, "CODIGO_NATUREZA_OPERACAO"),
    Cab(10, 2, "RAZAO_SOCIAL_CLIENTE"),
    Val(10, 90, "DOCUMENTO"),
    Cab(10, 125, "DATA_EMISSAO"),
    Cab(12, 2, "ENDERECO_CLIENTE"),
    Cab(12, 65, "BAIRRO_CLIENTE"),
    Cab(12, 104, "CEP_CLIENTE"),
    Cab(12, 125, "DATA_SAIDA").C(1, 10),
    Cab(14, 2, "CIDADE_CLIENTE"),
    Cab(14, 84, "UF_CLIENTE"),
    Cab(14, 90, "INSCRICAO_ESTADUAL_CLIENTE"),
    Val(14, 126, "HORA"),
};

constexpr TCampo kProduto[] = {
    Item(1, "CODIGO_PRODUTO").PE(8),
    Item(10, "NOME_PRODUTO").C(50),
    Item(62, "CLASSIFICACAO_FISCAL"),
    Item(67, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(74, "CODIGO_UNIDADE_MEDIDA"),
    Item(84, "QUANTIDADE").M(",0.00").PE(6),
    Item(95, "VALOR_UNITARIO").M("#,##0.00####").PE(12),
    Item(119, "VALOR_TOTAL_PRODUTO").M("##,###,##0.00#").PE(14),
    Item(132, "ALIQUOTA_ICMS").M("0%").PE(5).SeItem(TCondicao::NaoNulo, "ALIQUOTA_ICMS"),
    Item(132, "ALIQUOTA_ICMS").M("##%").PE(5).SeItem(TCondicao::Nulo, "ALIQUOTA_ICMS"),
};

constexpr TCampo kContinua[] = {
    Lit(42, 14, "******"),
    Lit(42, 40, "******"),
    Lit(42, 63, "******"),
    Lit(42, 93, "******"),
    Lit(42, 123, "******"),
    Lit(44, 14, "******"),
    Lit(44, 40, "******"),
    Lit(44, 63, "******"),
    Lit(44, 93, "******"),
    Lit(44, 123, "******"),
    Lit(47, 6, "****************"),
    Lit(47, 82, "***"),
    Lit(47, 87, "********"),
    Lit(47, 102, "***"),
    Lit(47, 114, "********"),
    Lit(49, 6, "****************"),
    Lit(49, 65, "****************"),
    Lit(49, 102, "***"),
    Lit(49, 114, "*********"),
    Lit(51, 6, "***"),
    Lit(51, 28, "*****"),
    Lit(51, 103, "*******"),
    Lit(51, 127, "*******"),
    Val(63, 124, "NUMERO_TEXTO"),
};

constexpr TCampo kRodape[] = {
    Cab(42, 10, "BASE_ICMS").M(kMoeda).PE(15),
    Cab(42, 35, "IMPOSTO_ICMS").M(kMoeda).PE(15),
    Lit(42, 72, "0,00"),
    Lit(42, 99, "0,00"),
    Cab(42, 114, "TOTAL_PRODUTOS").M(kMoeda).PE(21),
    Cab(44, 10, "FRETE").M(kMoeda).PE(15),
    Lit(44, 72, "0,00"),
    Cab(44, 91, "VALOR_TOTAL_IPI").M(kMoeda).PE(12),
    Cab(44, 114, "VALOR_TOTAL").M(kMoeda).PE(21),
    Cab(47, 2, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(47, 81, "TIPO_FRETE"),
    Cab(47, 85, "PLACA_VEICULO"),
    Val(47, 107, "DOCUMENTO_TRANSPORTADORA"),
    Cab(49, 2, "ENDERECO_TRANSPORTADORA"),
    Cab(49, 64, "CIDADE_TRANSPORTADORA"),
    Cab(49, 101, "UF_TRANSPORTADORA"),
    Cab(49, 107, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(51, 4, "QUANTIDADE_VOLUMES"),
    Cab(51, 21, "ESPECIE_VOLUMES"),
    Cab(51, 103, "PESO_BRUTO").M("#,##0.000").PE(9),
    Cab(51, 126, "PESO_LIQUIDO").M("#,##0.000").PE(9),
    Val(54, 10, "OBSERVACAO_NOTA"),
    Val(63, 124, "NUMERO_TEXTO"),
};

// Two titles to a line from line 17; the item block begins on line 21, so the
// strip holds eight.
constexpr int kLinhaTitulos = 17;
constexpr int kTitulosMax = 8;

void Prepara(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  auto& v = ctx.Valores;
  v["HORA"] = Escalar(ctx, "SELECT TO_CHAR(SYSDATE, 'HH24:MI:SS') FROM DUAL");
  v["DOCUMENTO_TRANSPORTADORA"] = DocumentoEntidadeTransportadora(ctx);
  v["OBSERVACAO_NOTA"] = TextoEmUmaLinha(cab.Texto("OBSERVACAO_NOTA"));
  auto titulos = Linhas(ctx, consultas::TituloNota(), "SEQUENCIAL_NOTA_SAIDA",
                        cab.Valor("SEQUENCIAL_NOTA_SAIDA"));
  for (size_t k = 0; k < titulos.size() && k < kTitulosMax; ++k) {
    const TRegistro& t = titulos[k];
    int linha = kLinhaTitulos + static_cast<int>(k / 2);
    bool esquerda = k % 2 == 0;
    ctx.Imp(linha, esquerda ? 2 : 66, t.Texto("NUMERO_TITULO"));
    ctx.Imp(linha, esquerda ? 24 : 88, t.Texto("VENCIMENTO"));
    ctx.Imp(linha, esquerda ? 44 : 108,
            PreencheEsquerda(rtl::FormatFloat(kMoeda, t.Numero("VALOR_PARCELA")), 21));
  }
}

TLayout Monta() {
  TLayout l;
  l.Nome = "Brendil";
  l.Impressora = 2;
  l.Linhas = 66;
  // The form runs to column 136 (the rate right-aligned from column 132).
  l.Colunas = 140;
  l.Pitch = print::S17cpp;
  l.DefineSpooler = false;
  l.Portao = TPortao::SetupObrigatorio;
  l.Job = TJob::PorExecucao;
  l.Canal = TCanal::ClausulaIn;
  l.ConsultaCabecalho = consultas::ImprimeNotaBrendil().c_str();
  l.Itens = TLayout::TItens::Pedido;
  l.Numeracao = TNumeracao::ProprioOuDigitado;
  l.Gravacao = TGravacao::MarcaImpressa;
  l.Guarda = TGuarda::NaoImpressa;
  l.Cabecalho = kCabecalho;
  l.Rodape = kRodape;
  l.RegrasItens.ColunaProduto = "ID_ITEM_SAIDA_PRODUTO";
  l.RegrasItens.ProdutoNaoZero = true;
  l.RegrasItens.ColunaObservacao = "OBSERVACAO";
  l.RegrasItens.Produto = kProduto;
  // An observation takes the line after a blank one.
  l.RegrasItens.ColunaObs = 15;
  l.RegrasItens.ObservacaoUmaLinha = true;
  l.RegrasItens.AlturaObservacao = 2;
  l.RegrasItens.PesoObservacao = 2;
  l.RegrasItens.LinhaObservacao = 1;
  l.RegrasItens.ColunaValor = "VALOR_TOTAL_PRODUTO";
  l.Area.Modo = TModoArea::Transporte;
  l.Area.LinhaAntes = 20;
  l.Area.CapacidadePrimeira = 18;
  l.Area.CapacidadeSeguinte = 18;
  l.Area.ATransportar = "A TRANSPORTAR....    ";
  l.Area.MascaraATransportar = "##,###,##0.00";
  l.Area.ColunaATransportar = 28;
  l.Area.DeTransporte = "DE TRANSPORTE .....  ";
  l.Area.MascaraDeTransporte = kMoeda;
  l.Area.ColunaDeTransporte = 10;
  l.Area.Continua = kContinua;
  l.Prepara = Prepara;
  return l;
}

}  // namespace

const TLayout& LayoutBrendil() {
  static const TLayout l = Monta();
  return l;
}

}  // namespace impressao

void ImprimeNotaSaidaBrendil(TF_Nota_Faturada*& janela) {
  impressao::ImprimeNotaSaida(*janela, impressao::LayoutBrendil());
}
