// The Corvane group's standalone-invoice form: 86 lines of 160 columns at 8
// lines per inch, the total in words, twenty body lines and no carry-over.
#include "frame/routines/Rotinas.h"
#include "platform/rtl/Extenso.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/ConsultasNotaAvulsa.h"
#include "printouts/Corvane.h"
#include "printouts/NotaAvulsa.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";

constexpr TCampo kCabecalho[] = {
    Val(4, 98, "NUMERO").F(print::comp12),
    Lit(6, 98, "XX"),
    Cab(12, 1, "DESCRICAO_NATUREZA_OPERACAO").C(40),
    Val(12, 52, "CFOP"),
    Cab(16, 1, "NOME_CLIENTE"),
    Val(16, 96, "DOCUMENTO_E"),
    Cab(16, 140, "DATA_EMISSAO"),
    Cab(19, 1, "ENDERECO_CLIENTE"),
    Cab(19, 83, "BAIRRO_CLIENTE"),
    Cab(19, 112, "CEP_CLIENTE"),
    Cab(19, 140, "DATA_SAIDA"),
    Cab(21, 1, "CIDADE_CLIENTE"),
    Cab(21, 61, "FONE_CLIENTE"),
    Cab(21, 89, "UF_CLIENTE"),
    Val(21, 96, "INSCRICAO_E"),
    Cab(21, 140, "HORA_SAIDA"),
};

constexpr TSlotTitulo kTitulos[] = {{0, 101, 123, 145},
                                    {1, 101, 123, 145},
                                    {2, 101, 123, 145},
                                    {3, 101, 123, 145},
                                    {4, 101, 123, 145}};

constexpr TCampo kProduto[] = {
    Item(1, "CODIGO_PRODUTO").D(7),
    Item(60, "QUANTIDADE").M("00#.###").D(7),
    Item(70, "CODIGO_CLASSIFICACAO").C(4),
    Item(76, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(84, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(97, "PESO").M("#####.00").D(6),
    Item(113, "VALOR_UNITARIO").M("###,###,##0.0000").D(10),
    Item(135, "VALOR_TOTAL").M(kMoeda).D(10),
    Item(149, "ICMS").M("#0.0"),
    Item(155, "IPI").M("#0.0"),
};

constexpr TCampo kRodape[] = {
    Cab(56, 19, "BASE_ICMS").M(kMoeda),
    Cab(56, 50, "IMPOSTO_ICMS").M(kMoeda),
    Cab(56, 85, "BASE_ICMS_SUBSTITUICAO").M(kMoeda),
    Cab(56, 115, "IMPOSTO_ICMS_SUBSTITUICAO").M(kMoeda),
    Cab(56, 145, "TOTAL_PRODUTOS").M(kMoeda),
    Cab(59, 19, "FRETE").M(kMoeda).SeCab(TCondicao::Igual, "TIPO_FRETE", "2"),
    Lit(59, 19, "0,00").SeCab(TCondicao::Diferente, "TIPO_FRETE", "2"),
    Lit(59, 50, "0,00"),
    Cab(59, 85, "DESPESAS_ACESSORIAS").M(kMoeda),
    Cab(59, 115, "VALOR_TOTAL_IPI").M(kMoeda),
    Cab(59, 145, "VALOR_TOTAL").M(kMoeda),
    Cab(63, 2, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(63, 95, "TIPO_FRETE"),
    Cab(63, 100, "PLACA_VEICULO").F(print::comp12),
    Cab(63, 126, "CGC_TRANSPORTADORA"),
    Cab(65, 2, "ENDERECO_TRANSPORTADORA"),
    Cab(65, 90, "CIDADE_TRANSPORTADORA"),
    Cab(65, 120, "UF_TRANSPORTADORA"),
    Cab(65, 126, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(68, 11, "QUANTIDADE_VOLUMES"),
    Cab(68, 20, "ESPECIE_VOLUMES"),
    Cab(68, 120, "PESO_BRUTO").M("###.00"),
    Cab(68, 146, "PESO_LIQUIDO").M("###.00"),
    Val(86, 36, "CLIENTE_CANHOTO"),
    Val(86, 104, "VALOR_CANHOTO"),
};

// The total in words from line 25, 80 characters a line; the titles start on
// the line of its last piece.
void Prepara(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  ctx.Valores["CLIENTE_CANHOTO"] = Trecho("Cliente: " + cab.Texto("NOME_CLIENTE"), 1, 60);
  ctx.Valores["VALOR_CANHOTO"] =
      "Valor Total: " + rtl::FormatFloat(kMoeda, cab.Numero("VALOR_TOTAL"));
  rtl::TExtenso extenso;
  extenso.Value = cab.Numero("VALOR_TOTAL");
  int linha = 25;
  auto pecas = Pecas(rtl::AnsiUpperCase(extenso.Text()), 80, 3);
  for (size_t k = 0; k < pecas.size(); ++k) {
    linha = 25 + static_cast<int>(k);
    ctx.Imp(linha, 14, RemoveAcentos(pecas[k]));
  }
  ctx.Valores["LINHA_TITULOS"] = std::to_string(linha);
}

// The producer line, the taxation summary from line 72 with the additional
// data after it, and the classification table on lines 77 and 78 (over the
// summary's columns when it has six rows or more, as the form is printed).
void Fecha(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  if (cab.Numero("CODIGO_EMPRESA") != 15) ctx.Imp(71, 2, corvane::LinhaProdutor(ctx));
  int linha = ResumoIcms(ctx, 71, {81, 90, 103, 22, 128, 145}) + 1;
  if (!cab.Nulo("OBSERVACOES_ADICIONAIS")) {
    auto pecas = Pecas(TextoEmUmaLinha(cab.Texto("OBSERVACOES_ADICIONAIS")), 70, 2);
    for (size_t k = 0; k < pecas.size(); ++k) ctx.Imp(linha + static_cast<int>(k), 2, pecas[k]);
  }
  corvane::ClassificacoesAvulsa(ctx, 77, 84, 4, 8);
}

TLayout Monta() {
  TLayout l;
  l.Nome = "Corvane (nota avulsa)";
  l.Linhas = 86;
  l.Colunas = 160;
  l.Lpp = print::Oito;
  l.Pitch = print::S20cpp;
  l.DefineSpooler = false;
  l.Portao = TPortao::Setup;
  l.Job = TJob::PorExecucao;
  l.Canal = TCanal::Host;
  l.Numeracao = TNumeracao::ProprioNumero;
  l.Gravacao = TGravacao::MarcaImpressa;
  l.Guarda = TGuarda::NaoImpressa;
  l.Plantas = PlantasAvulsas;
  l.Cabecalho = kCabecalho;
  l.Rodape = kRodape;
  l.Titulos.Slots = kTitulos;
  l.Titulos.Relativo = true;
  l.RegrasItens.ColunaProduto = nullptr;
  l.RegrasItens.Produto = kProduto;
  l.RegrasItens.ColunaPecas = "DESCRICAO";
  l.RegrasItens.PecaColuna = 11;
  l.RegrasItens.PecaLargura = 50;
  l.RegrasItens.PecasMax = 4;
  l.Cauda.ObsCorpoLargura = 150;
  l.Cauda.ObsCorpoPecas = 2;
  l.Cauda.ObsCorpoColuna = 11;
  l.Cauda.ObsLargura = 143;
  l.Cauda.ObsPecasMax = 3;
  l.Cauda.ObsColuna = 11;
  l.Cauda.BrancoSeContagemMenor = 19;
  l.Cauda.Frete = "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ";
  l.Cauda.FreteColuna = 11;
  l.Cauda.FreteSoCif = true;
  l.Area.Modo = TModoArea::Limite;
  l.Area.LinhaAntes = 32;
  l.Area.Limite = 20;
  l.Prepara = Prepara;
  l.Fecha = Fecha;
  return l;
}

}  // namespace

const TLayout* PlantasAvulsas(long long empresa) {
  if (empresa == 4) return &LayoutAvulsaCorvaneCaldrum();
  if (empresa == 5) return &LayoutAvulsaCorvaneOmbrel();
  return nullptr;
}

const TLayout& LayoutAvulsaCorvane() {
  static const TLayout l = Monta();
  return l;
}

std::vector<const TLayout*> LayoutsAvulsos() {
  return {&LayoutAvulsaCorvane(), &LayoutAvulsaCorvaneCaldrum(), &LayoutAvulsaCorvaneOmbrel(),
          &LayoutAvulsaVarnel(), &LayoutAvulsaSablor(),
          &LayoutAvulsaCorvaneTessul(), &LayoutAvulsaCorvaneFeston(),
          &LayoutAvulsaCorvaneContinuo(), &LayoutAvulsaKestrun(),
          &LayoutAvulsaKestrunNorte(), &LayoutAvulsaHalvorn(),
          &LayoutAvulsaDolmarsQuennel(), &LayoutAvulsaLurvane(),
          &LayoutAvulsaLurvaneNovo(), &LayoutAvulsaBrendil(), &LayoutAvulsaMarvex(),
          &LayoutAvulsaMarvexQuimica(), &LayoutAvulsaMarvexCP(), &LayoutAvulsaViridel(),
          &LayoutAvulsaDelvast(), &LayoutAvulsaOlvik(), &LayoutAvulsaPelmor()};
}

}  // namespace impressao

void ImprimeNotaAvulsaCorvane(TF_Nota_Avulsa* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaAvulsa(janela, rd, impressao::LayoutAvulsaCorvane());
}
