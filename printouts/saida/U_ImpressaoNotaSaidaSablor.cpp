// Sablor's outbound-invoice form: 66 lines of 160 columns at 6 lines per inch
// and 20 characters per inch, one job per invoice, thirteen body lines.
#include "printouts/saida/Layouts.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";

constexpr TCampo kCabecalho[] = {
    Lit(4, 96, "XX"),
    Val(4, 128, "NUMERO").F(print::expandido),
    Cab(9, 1, "DESCRICAO_NATUREZA_OPERACAO").C(40).F(print::comp17),
    Val(9, 52, "CFOP"),
    Cab(12, 1, "NOME_CLIENTE"),
    Val(12, 96, "DOCUMENTO_E"),
    Cab(12, 138, "DATA_EMISSAO"),
    Cab(14, 1, "ENDERECO_CLIENTE"),
    Cab(14, 83, "BAIRRO_CLIENTE"),
    Cab(14, 111, "CEP_CLIENTE"),
    Cab(14, 138, "DATA_SAIDA"),
    Cab(16, 1, "CIDADE_CLIENTE"),
    Cab(16, 68, "FONE_CLIENTE"),
    Cab(16, 90, "UF_CLIENTE"),
    Val(16, 96, "INSCRICAO_E"),
};

constexpr TCampo kProduto[] = {
    Item(1, "CODIGO_PRODUTO").M("#####").D(5),
    Item(9, "DESCRICAO").C(40),
    Item(76, "CODIGO_CLASSIFICACAO").C(5),
    Item(84, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(93, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(97, "PESO_LIQUIDO").M("#####.00").D(7),
    Item(108, "VALOR_UNITARIO").M(kMoeda).D(10),
    Item(127, "TOTAL_ITEM").M(kMoeda).D(10),
    Item(145, "ALIQUOTA_ICMS").M("#0.0").SeValor(false, "SUFRAMA"),
};

constexpr TCampo kTexto[] = {
    Item(9, "DESCRICAO").C(40),
    Item(135, "TOTAL_ITEM").M(kMoeda).D(10).SeItem(TCondicao::Positivo, "TOTAL_ITEM"),
};

constexpr TCampo kObservacaoFim[] = {
    Item(135, "DESCONTO_SUFRAMA").M(kMoeda).D(10).SeItem(TCondicao::NaoZero, "DESCONTO_SUFRAMA"),
};

constexpr TCampo kRodape[] = {
    Cab(41, 19, "BASE_ICMS").M(kMoeda),
    Cab(41, 50, "IMPOSTO_ICMS").M(kMoeda),
    Lit(41, 85, "0,00"),
    Lit(41, 115, "0,00"),
    Cab(41, 140, "TOTAL_PRODUTOS").M(kMoeda),
    Val(43, 19, "FRETE_CAIXA"),
    Lit(43, 50, "0,00"),
    Cab(43, 85, "DESPESAS_ACESSORIAS").M(kMoeda),
    Cab(43, 115, "VALOR_TOTAL_IPI").M(kMoeda),
    Cab(43, 140, "VALOR_TOTAL").M(kMoeda),
    Cab(46, 2, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(46, 73, "TIPO_FRETE"),
    Cab(46, 79, "PLACA_VEICULO").F(print::comp12),
    Cab(46, 105, "CGC_TRANSPORTADORA"),
    Cab(48, 2, "ENDERECO_TRANSPORTADORA"),
    Cab(48, 70, "CIDADE_TRANSPORTADORA"),
    Cab(48, 97, "UF_TRANSPORTADORA"),
    Cab(48, 105, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(50, 11, "QUANTIDADE_VOLUMES").SeCab(TCondicao::NaoZero, "QUANTIDADE_VOLUMES"),
    Cab(50, 20, "ESPECIE_VOLUMES"),
    Cab(50, 51, "MARCA"),
    Cab(50, 105, "PESO_BRUTO").M("###.00"),
    Cab(50, 138, "PESO_LIQUIDO").M("###.00"),
    Val(51, 23, "PEDIDO_NO"),
};

TLayout Monta() {
  TLayout l;
  l.Nome = "Sablor";
  l.Impressora = 0;
  l.Linhas = 66;
  l.Colunas = 160;
  l.Lpp = print::Seis;
  l.Pitch = print::S20cpp;
  l.Portao = TPortao::Setup;
  l.Job = TJob::PorDocumento;
  l.Itens = TLayout::TItens::Frig;
  l.Numeracao = TNumeracao::Trava;
  l.Gravacao = TGravacao::AtualizaNotaC;
  l.Guarda = TGuarda::NaoImpressa;
  l.Cabecalho = kCabecalho;
  l.Rodape = kRodape;
  l.Titulos.FaixaLinha = 18;
  l.Titulos.FaixaMargem = 146;
  l.Titulos.FaixaIntervalo = 10;
  l.RegrasItens.Produto = kProduto;
  l.RegrasItens.Texto = kTexto;
  l.RegrasItens.ColunaObs = 11;
  l.RegrasItens.ObservacaoFim = kObservacaoFim;
  l.Cauda.ObsLargura = 143;
  l.Cauda.ObsColuna = 11;
  l.Cauda.BrancoSeContagemMenor = 12;
  l.Cauda.Frete = "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ";
  l.Cauda.FreteColuna = 11;
  l.Area.Modo = TModoArea::Limite;
  l.Area.LinhaAntes = 21;
  l.Area.Limite = 13;
  return l;
}

}  // namespace

const TLayout& LayoutSablor() {
  static const TLayout l = Monta();
  return l;
}

}  // namespace impressao

void ImprimeNotaSaidaSablor(TF_Nota_Faturada*& janela) {
  impressao::ImprimeNotaSaida(*janela, impressao::LayoutSablor());
}
