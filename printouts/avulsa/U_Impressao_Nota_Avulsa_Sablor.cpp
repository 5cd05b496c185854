// The Sablor standalone-invoice form: one sheet of 66 lines of 160 columns per
// invoice through the spooler, its titles running from line 18, thirteen body
// lines and nothing carried over.
#include "printouts/NotaAvulsa.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";

constexpr TCampo kCabecalho[] = {
    Lit(4, 96, "XX"),
    Val(4, 128, "NUMERO").F(print::comp12),
    Cab(9, 1, "DESCRICAO_NATUREZA_OPERACAO").C(40),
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
    Cab(16, 89, "UF_CLIENTE"),
    Val(16, 96, "INSCRICAO_E"),
};

// The description whole on the item line; a long one runs on under the
// classification, as the form has always printed it.
constexpr TCampo kProduto[] = {
    Item(1, "CODIGO_PRODUTO").D(5),
    Item(9, "DESCRICAO"),
    Item(76, "CODIGO_CLASSIFICACAO").C(4),
    Item(84, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(93, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(97, "PESO").M("#####.00").D(6),
    Item(108, "VALOR_UNITARIO").M("###,###,##0.0000").D(10),
    Item(127, "VALOR_TOTAL").M(kMoeda).D(10),
    Item(145, "ICMS").M("#0.0"),
};

constexpr TCampo kRodape[] = {
    Cab(41, 19, "BASE_ICMS").M(kMoeda),
    Cab(41, 50, "IMPOSTO_ICMS").M(kMoeda),
    Lit(41, 85, "0,00"),
    Lit(41, 115, "0,00"),
    Cab(41, 140, "TOTAL_PRODUTOS").M(kMoeda),
    Cab(43, 19, "FRETE").M(kMoeda).SeCab(TCondicao::Igual, "TIPO_FRETE", "2"),
    Lit(43, 19, "0,00").SeCab(TCondicao::Diferente, "TIPO_FRETE", "2"),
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
    Cab(50, 11, "QUANTIDADE_VOLUMES"),
    Cab(50, 20, "ESPECIE_VOLUMES"),
    Cab(50, 105, "PESO_BRUTO").M("###.000"),
    Cab(50, 138, "PESO_LIQUIDO").M("###.000"),
};

TLayout Monta() {
  TLayout l;
  l.Nome = "Sablor (nota avulsa)";
  l.Linhas = 66;
  l.Colunas = 160;
  l.Lpp = print::Seis;
  l.Pitch = print::S20cpp;
  l.DefineSpooler = true;
  l.Portao = TPortao::Setup;
  l.Job = TJob::PorExecucao;
  l.Canal = TCanal::Host;
  l.Numeracao = TNumeracao::ProprioNumero;
  l.Gravacao = TGravacao::MarcaImpressa;
  l.Guarda = TGuarda::NaoImpressa;
  l.Cabecalho = kCabecalho;
  l.Rodape = kRodape;
  // Every title, ten blanks apart, a new line before one would pass column 146.
  l.Titulos.FaixaLinha = 18;
  l.Titulos.FaixaMargem = 146;
  l.Titulos.FaixaIntervalo = 10;
  l.RegrasItens.ColunaProduto = nullptr;
  l.RegrasItens.Produto = kProduto;
  l.Cauda.ObsCorpoLargura = 150;
  l.Cauda.ObsCorpoPecas = 2;
  l.Cauda.ObsCorpoColuna = 9;
  l.Cauda.ObsLargura = 143;
  l.Cauda.ObsPecasMax = 3;
  l.Cauda.ObsColuna = 9;
  l.Cauda.BrancoSeContagemMenor = 12;
  l.Cauda.Frete = "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ";
  l.Cauda.FreteColuna = 11;
  l.Cauda.FreteSoCif = true;
  l.Area.Modo = TModoArea::Limite;
  l.Area.LinhaAntes = 21;
  l.Area.Limite = 13;
  return l;
}

}  // namespace

const TLayout& LayoutAvulsaSablor() {
  static const TLayout l = Monta();
  return l;
}

}  // namespace impressao

void ImprimeNotaAvulsaSablor(TF_Nota_Avulsa* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaAvulsa(janela, rd, impressao::LayoutAvulsaSablor());
}
