// The Dolmar firm's Quennel-plant standalone-invoice form: 88 lines of 165
// columns at 8 lines per inch through the spooler, after the printer set-up;
// the invoice's own number, the total in words, seven titles, and the item
// area carried over to further sheets past 32 counted lines.
#include "frame/routines/Rotinas.h"
#include "platform/rtl/Extenso.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/NotaAvulsa.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";

constexpr TCampo kCabecalho[] = {
    Lit(3, 107, "XX"),
    Val(3, 147, "NUMERO").F(print::negrito + print::comp12),
    Val(83, 147, "NUMERO").F(print::comp12),
    Cab(9, 1, "DESCRICAO_NATUREZA_OPERACAO").C(40),
    Val(9, 62, "CFOP"),
    Cab(12, 1, "NOME_CLIENTE"),
    Val(12, 112, "DOCUMENTO_E"),
    Cab(12, 142, "DATA_EMISSAO"),
    Cab(14, 1, "ENDERECO_CLIENTE"),
    Cab(14, 83, "BAIRRO_CLIENTE"),
    Cab(14, 120, "CEP_CLIENTE"),
    Cab(14, 142, "DATA_SAIDA"),
    Cab(16, 1, "CIDADE_CLIENTE"),
    Cab(16, 72, "FONE_CLIENTE"),
    Cab(16, 101, "UF_CLIENTE"),
    Val(16, 107, "INSCRICAO_E"),
    Cab(16, 142, "HORA_SAIDA"),
};

// Seven titles at most, on lines 18 to 24; the seventh shares line 24 with
// the first item line, as the form has it.
constexpr TSlotTitulo kTitulos[] = {{18, 107, 130, 149}, {19, 107, 130, 149},
                                    {20, 107, 130, 149}, {21, 107, 130, 149},
                                    {22, 107, 130, 149}, {23, 107, 130, 149},
                                    {24, 107, 130, 149}};

constexpr TCampo kProduto[] = {
    Item(1, "CODIGO_PRODUTO").D(8),
    Item(66, "CODIGO_CLASSIFICACAO").C(5),
    Item(73, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(79, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(85, "QUANTIDADE").M("000#.###").PE(8),
    Item(104, "VALOR_UNITARIO").M("###,###,##0.0000").PE(10),
    Item(136, "VALOR_TOTAL").M(kMoeda).PE(10),
    Item(150, "ICMS").M("#0.0"),
    Item(157, "IPI").M("#0.0"),
};

// The boxes of a sheet that is carried over.
constexpr TCampo kContinua[] = {
    Lit(59, 17, "********"),  Lit(59, 50, "********"),  Lit(59, 82, "********"),
    Lit(59, 115, "********"), Lit(59, 150, "********"), Lit(61, 17, "********"),
    Lit(61, 50, "********"),  Lit(61, 82, "********"),  Lit(61, 115, "********"),
    Lit(61, 150, "********"), Lit(64, 3, "********"),   Lit(64, 101, "*"),
    Lit(64, 107, "********"), Lit(64, 135, "********"), Lit(66, 3, "********"),
    Lit(66, 76, "********"),  Lit(66, 129, "**"),       Lit(66, 135, "********"),
    Lit(68, 5, "********"),   Lit(68, 27, "********"),  Lit(68, 125, "********"),
    Lit(68, 150, "********"),
};

constexpr TCampo kRodape[] = {
    Cab(59, 17, "BASE_ICMS").M(kMoeda),
    Cab(59, 50, "IMPOSTO_ICMS").M(kMoeda),
    Cab(59, 82, "BASE_ICMS_SUBSTITUICAO").M(kMoeda),
    Cab(59, 115, "IMPOSTO_ICMS_SUBSTITUICAO").M(kMoeda),
    Cab(59, 150, "TOTAL_PRODUTOS").M(kMoeda),
    Cab(61, 17, "FRETE").M(kMoeda).SeCab(TCondicao::Igual, "TIPO_FRETE", "2"),
    Lit(61, 17, "0,00").SeCab(TCondicao::Diferente, "TIPO_FRETE", "2"),
    Lit(61, 50, "0,00"),
    Cab(61, 82, "DESPESAS_ACESSORIAS").M(kMoeda),
    Cab(61, 115, "VALOR_TOTAL_IPI").M(kMoeda),
    Cab(61, 150, "VALOR_TOTAL").M(kMoeda),
    Cab(64, 3, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(64, 101, "TIPO_FRETE"),
    Cab(64, 107, "PLACA_VEICULO").F(print::comp12),
    Cab(64, 135, "CGC_TRANSPORTADORA"),
    Cab(66, 3, "ENDERECO_TRANSPORTADORA"),
    Cab(66, 76, "CIDADE_TRANSPORTADORA"),
    Cab(66, 129, "UF_TRANSPORTADORA"),
    Cab(66, 135, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(68, 5, "QUANTIDADE_VOLUMES"),
    Cab(68, 27, "ESPECIE_VOLUMES"),
    Cab(68, 123, "PESO_BRUTO").M("###.00").PE(10),
    Cab(68, 150, "PESO_LIQUIDO").M("###.00").PE(10),
    Val(71, 3, "PRODUTOR"),
    Val(83, 35, "CLIENTE_CANHOTO"),
    Val(83, 100, "VALOR_CANHOTO"),
};

// The total in words from line 19, 80 characters a line.
void Prepara(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  auto& v = ctx.Valores;
  v["CLIENTE_CANHOTO"] = Trecho("Cliente: " + cab.Texto("NOME_CLIENTE"), 1, 60);
  v["VALOR_CANHOTO"] = "Valor Total: " + rtl::FormatFloat(kMoeda, cab.Numero("VALOR_TOTAL"));
  v["PRODUTOR"] = "MERCADORIA PRODUZIDA POR " + cab.Texto("RAZAO_SOCIAL_EMPRESA") + " SIF " +
                  cab.Texto("SIF");
  rtl::TExtenso extenso;
  extenso.Value = cab.Numero("VALOR_TOTAL");
  int linha = 18;
  for (const std::string& p : Pecas(rtl::AnsiUpperCase(extenso.Text()), 80, 0))
    ctx.Imp(++linha, 17, RemoveAcentos(p));
}

// The additional data on lines 72 and 73, 70 characters each.
void Fecha(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  if (cab.Nulo("OBSERVACOES_ADICIONAIS")) return;
  auto pecas = Pecas(TextoEmUmaLinha(cab.Texto("OBSERVACOES_ADICIONAIS")), 70, 2);
  for (size_t k = 0; k < pecas.size(); ++k) ctx.Imp(72 + static_cast<int>(k), 3, pecas[k]);
}

TLayout Monta() {
  TLayout l;
  l.Nome = "Dolmars Quennel (nota avulsa)";
  l.Linhas = 88;
  l.Colunas = 165;
  l.Lpp = print::Oito;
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
  l.Titulos.Slots = kTitulos;
  l.RegrasItens.ColunaProduto = nullptr;
  l.RegrasItens.Produto = kProduto;
  l.RegrasItens.ColunaPecas = "DESCRICAO";
  l.RegrasItens.PecaColuna = 10;
  l.RegrasItens.PecaLargura = 45;
  l.RegrasItens.PecasMax = 0;
  l.RegrasItens.ColunaValor = "VALOR_TOTAL";
  l.Cauda.ObsCorpoLargura = 150;
  l.Cauda.ObsCorpoPecas = 0;
  l.Cauda.ObsCorpoColuna = 7;
  l.Cauda.ObsLargura = 145;
  l.Cauda.ObsPecasMax = 0;
  l.Cauda.ObsColuna = 11;
  l.Cauda.Frete = "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ";
  l.Cauda.FreteColuna = 11;
  l.Cauda.FreteSoCif = true;
  l.Area.Modo = TModoArea::Transporte;
  l.Area.LinhaAntes = 23;
  l.Area.CapacidadePrimeira = 32;
  l.Area.CapacidadeSeguinte = 32;
  l.Area.ATransportar = "A TRANSPORTAR....           ";
  l.Area.MascaraATransportar = "##,###,##0.00";
  l.Area.ColunaATransportar = 10;
  l.Area.DeTransporte = "DE TRANSPORTE....           ";
  l.Area.MascaraDeTransporte = "##,###,##0.00";
  l.Area.ColunaDeTransporte = 10;
  l.Area.DeTransporteSoComValor = false;
  l.Area.Continua = kContinua;
  l.Prepara = Prepara;
  l.Fecha = Fecha;
  return l;
}

}  // namespace

const TLayout& LayoutAvulsaDolmarsQuennel() {
  static const TLayout l = Monta();
  return l;
}

}  // namespace impressao

void ImprimeNotaAvulsaDolmarsQuennel(TF_Nota_Avulsa* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaAvulsa(janela, rd, impressao::LayoutAvulsaDolmarsQuennel());
}
