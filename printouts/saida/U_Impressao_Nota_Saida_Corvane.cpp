// The Corvane group's own form (86 lines of 160 columns, the total in words,
// twenty lines of items), after the plant dispatch: a selection of companies 4
// or 5 prints on their plants' forms.
#include <algorithm>

#include "frame/routines/Rotinas.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/ConsultasNotaFaturada.h"
#include "printouts/Corvane.h"
#include "printouts/saida/Layouts.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";

constexpr TCampo kCabecalho[] = {
    Val(4, 98, "NUMERO").F(print::expandido),
    Lit(6, 98, "XX"),
    Cab(12, 1, "DESCRICAO_NATUREZA_OPERACAO").C(40).F(print::comp17),
    Val(12, 51, "CFOP"),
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
    Item(1, "CODIGO_PRODUTO").M("#######").D(7),
    Item(11, "DESCRICAO").C(40),
    Item(60, "QUANTIDADE").M("00#.###").D(7).SeItem(TCondicao::NaoZero, "QUANTIDADE"),
    Item(69, "CODIGO_CLASSIFICACAO").C(5),
    Item(76, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(84, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(97, "PESO_LIQUIDO")
        .M("#####.00")
        .D(7)
        .SeItem(TCondicao::Nulo, "CODIGO_UNIDADE_MEDIDA_FATURAM"),
    Item(97, "QUANTIDADE")
        .M("00#.###")
        .D(7)
        .SeItem(TCondicao::NaoNulo, "CODIGO_UNIDADE_MEDIDA_FATURAM"),
    Item(113, "VALOR_UNITARIO").M(kMoeda).D(10),
    Item(135, "TOTAL_ITEM").M(kMoeda).D(10),
    Item(149, "ALIQUOTA_ICMS").M("#0.0").SeValor(false, "SUFRAMA"),
};

constexpr TCampo kTexto[] = {
    Item(11, "DESCRICAO").C(50),
    Item(135, "TOTAL_ITEM").M(kMoeda).D(10).SeItem(TCondicao::Positivo, "TOTAL_ITEM"),
};

constexpr TCampo kObservacaoFim[] = {
    Item(135, "DESCONTO_SUFRAMA").M(kMoeda).D(10).SeItem(TCondicao::NaoZero, "DESCONTO_SUFRAMA"),
};

constexpr TCampo kRodape[] = {
    Cab(56, 19, "BASE_ICMS").M(kMoeda),
    Cab(56, 50, "IMPOSTO_ICMS").M(kMoeda),
    Cab(56, 85, "BASE_ICMS_SUBSTITUICAO").M(kMoeda),
    Cab(56, 115, "IMPOSTO_ICMS_SUBSTITUICAO").M(kMoeda),
    Cab(56, 145, "TOTAL_PRODUTOS").M(kMoeda),
    Val(59, 19, "FRETE_CAIXA"),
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
    Cab(68, 11, "QUANTIDADE_VOLUMES").SeCab(TCondicao::NaoZero, "QUANTIDADE_VOLUMES"),
    Cab(68, 20, "ESPECIE_VOLUMES"),
    Cab(68, 51, "MARCA"),
    Cab(68, 120, "PESO_BRUTO").M("###.00"),
    Cab(68, 146, "PESO_LIQUIDO").M("###.00"),
    Val(70, 23, "PEDIDO_NO"),
    Val(86, 36, "CLIENTE_CANHOTO"),
    Val(86, 104, "VALOR_CANHOTO"),
};

// The total in words from line 25, 80 characters a line; the titles follow
// on the line of its last piece.
void Prepara(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  ctx.Valores["CLIENTE_CANHOTO"] = Trecho("Cliente: " + cab.Texto("NOME_CLIENTE"), 1, 60);
  ctx.Valores["VALOR_CANHOTO"] =
      "Valor Total: " + rtl::FormatFloat(kMoeda, cab.Numero("VALOR_TOTAL"));
  int linha = 25;
  auto pecas = Pecas(corvane::Extenso(ctx), 80, 3);
  for (size_t k = 0; k < pecas.size(); ++k) {
    linha = 25 + static_cast<int>(k);
    ctx.Imp(linha, 14, RemoveAcentos(pecas[k]));
  }
  ctx.Valores["LINHA_TITULOS"] = std::to_string(linha);
}

void Fecha(TContexto& ctx) {
  std::string produtor = corvane::LinhaProdutor(ctx);
  ctx.Imp(71, 2, produtor);
  static constexpr corvane::TPauta kPauta{73, 73, 77, 73, 2, 11, 24};
  corvane::NotasFiscais(ctx, 73, 2, 71, {81, 90, 103, 22, 128, 145}, &kPauta);
  const int colunas[] = {84, 100, 116, 132};
  int n = 0;
  for (const TRegistro& r : Linhas(ctx, consultas::Classificacao(), "SEQ_NOTA",
                                   ctx.Cabecalho.Valor("SEQUENCIAL_NOTA_SAIDA"))) {
    if (n == 8) break;
    ctx.Imp(77 + n / 4, colunas[n % 4],
            r.Texto("CODIGO_CLASSIFICACAO") + "-" + r.Texto("CLASSIFICACAO_FISCAL"));
    ++n;
  }
  ctx.Imp(78, 2, corvane::LinhaMotorista(ctx, 80));
}

TLayout Monta() {
  TLayout l;
  l.Nome = "Corvane";
  l.Linhas = 86;
  l.Colunas = 160;
  l.Lpp = print::Oito;
  l.Pitch = print::S20cpp;
  l.Portao = TPortao::Setup;
  l.Job = TJob::PorDocumento;
  l.Itens = TLayout::TItens::Frig;
  l.Numeracao = TNumeracao::Trava;
  l.Gravacao = TGravacao::AtualizaNotaC;
  l.Guarda = TGuarda::NaoImpressa;
  l.Plantas = corvane::Plantas;
  l.Cabecalho = kCabecalho;
  l.Rodape = kRodape;
  l.Titulos.Slots = kTitulos;
  l.Titulos.Relativo = true;
  l.RegrasItens.Produto = kProduto;
  l.RegrasItens.Texto = kTexto;
  l.RegrasItens.ColunaObs = 11;
  l.RegrasItens.ObservacaoFim = kObservacaoFim;
  l.Cauda.ObsLargura = 143;
  l.Cauda.ObsColuna = 11;
  l.Cauda.BrancoSeContagemMenor = 19;
  l.Cauda.Frete = "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ";
  l.Cauda.FreteColuna = 11;
  l.Area.Modo = TModoArea::Limite;
  l.Area.LinhaAntes = 32;
  l.Area.Limite = 20;
  l.Prepara = Prepara;
  l.Fecha = Fecha;
  return l;
}

}  // namespace

const TLayout& LayoutCorvane() {
  static const TLayout l = Monta();
  return l;
}

}  // namespace impressao

void ImprimeNotaSaidaCorvane(TF_Nota_Faturada*& janela) {
  impressao::ImprimeNotaSaida(*janela, impressao::LayoutCorvane());
}
