// The Runegat firm's return form: 72 lines of 83 columns at 10 characters per inch, after the
// host window's print dialog and the set-up dialog, under the inbound note's own number.
// Eleven rows on the first sheet and ten after a brought-forward line, so "A TRANSPORTAR"
// stays off the legal note; the header and the stub on every sheet, the totals, carrier,
// referenced invoices and the ICMS-group observations on the last.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "frame/routines/Rotinas.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/devolucao/DevolucaoRunegatTormax.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";
constexpr TFonte C12 = print::comp12;
constexpr TFonte C17 = print::comp17;

constexpr TCampo kCabecalho[] = {
    Lit(6, 61, "XX"),
    Val(6, 70, "NUMERO").F(print::expandido),
    Cab(11, 2, "DESCRICAO_NATUREZA_OPERACAO").C(40).F(C17),
    Val(11, 28, "CFOP").F(print::comp20),
    Cab(14, 2, "RAZAO_SOCIAL_CLIENTE").C(94).F(C17),
    Val(14, 53, "DOCUMENTO_E"),
    Cab(14, 73, "DATA_EMISSAO"),
    Cab(16, 2, "ENDERECO_CLIENTE").C(77).F(C17),
    Cab(16, 49, "BAIRRO_CLIENTE").C(23).F(C17),
    Cab(16, 62, "CEP_CLIENTE"),
    Cab(16, 73, "DATA_ENTRADA"),
    Cab(18, 2, "CIDADE_CLIENTE"),
    Cab(18, 38, "FONE_CLIENTE").F(C17),
    Cab(18, 49, "UF_CLIENTE"),
    Val(18, 53, "INSCRICAO_E"),
    // The stub, on every sheet.
    Cab(69, 24, "RAZAO_SOCIAL_CLIENTE").C(60).F(C17),
    Cab(69, 57, "VALOR_TOTAL").M("#0.00").D(10),
    Val(69, 71, "NUMERO").F(print::expandido),
};

constexpr TCampo kProduto[] = {
    Item(2, "CODIGO_PRODUTO").M("#####").D(5).F(C12),
    Item(8, "DESCRICAO_RUNEGAT").F(C12),
    Item(31, "CODIGO_NATUREZA_OPERACAO").C(25).F(C12),
    Item(36, "CLASSIFICACAO_FISCAL").C(4).F(C12),
    Item(40, "CODIGO_SITUACAO_TRIBUTARIA").F(C12),
    Item(44, "CODIGO_UNIDADE_MEDIDA").C(2).F(C12),
    Item(45, "QUANTIDADE_RUNEGAT").M("##,###.000").D(12).F(C12),
    Item(55, "VALOR_UNITARIO").M(kMoeda).D(9).F(C12),
    Item(65, "VALOR_TOTAL_PRODUTO").M(kMoeda).D(10).F(C12),
    Item(76, "ALIQUOTA_ICMS").M("#0").F(C12).SeCab(TCondicao::Nulo, "SUFRAMA"),
};

// A discount or the Suframa line: its text, and a discount's value.
constexpr TCampo kTexto[] = {
    Item(8, "DESCRICAO_PRODUTO").C(50).F(C12),
    Item(65, "VALOR_TOTAL_PRODUTO")
        .M(kMoeda)
        .D(10)
        .F(C12)
        .SeItem(TCondicao::NaoNulo, "VALOR_TOTAL_PRODUTO"),
};

constexpr TCampo kRodape[] = {
    Cab(47, 3, "BASE_ICMS").M(kMoeda).D(10),
    Cab(47, 20, "IMPOSTO_ICMS").M(kMoeda).D(10),
    Cab(47, 70, "TOTAL_PRODUTOS").M(kMoeda).D(10),
    Cab(49, 3, "FRETE").M(kMoeda).D(10),
    Cab(49, 36, "DESPESAS_ACESSORIAS").M(kMoeda).D(10),
    Cab(49, 50, "VALOR_TOTAL_IPI").M(kMoeda).D(10),
    Cab(49, 70, "VALOR_TOTAL").M(kMoeda).D(10),
    Cab(52, 2, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(52, 50, "TIPO_FRETE"),
    Cab(52, 53, "PLACA_VEICULO").F(C12),
    Val(52, 65, "CGC_TRANSPORTADORA"),
    Cab(54, 2, "ENDERECO_TRANSPORTADORA"),
    Cab(54, 44, "CIDADE_TRANSPORTADORA"),
    Cab(54, 63, "UF_TRANSPORTADORA"),
    Cab(54, 66, "INSCRICAO_ESTADUAL_TRANSP"),
    Val(56, 6, "VOLUMES"),
    Cab(56, 19, "ESPECIE_VOLUMES"),
    Cab(56, 56, "PESO_BRUTO").M("###.00").D(10).SeCab(TCondicao::Igual, "TIPO_PESSOA", "E"),
    Cab(56, 70, "PESO_LIQUIDO").M("###.00").D(10),
    Lit(65, 13, "Folha ").SeValor(true, "VARIAS_FOLHAS"),
    Val(65, 19, "FOLHAS").SeValor(true, "VARIAS_FOLHAS"),
    Lit(65, 21, " / ").SeValor(true, "VARIAS_FOLHAS"),
    Val(65, 24, "FOLHAS").SeValor(true, "VARIAS_FOLHAS"),
};

// The ICMS-group observations of the outbound invoice the first product came on.
const char* const kObservacoesIcms =
    "SELECT DISTINCT SUBSTR(ITEM_GRUPO_ICMS.OBSERVACAO, 1, 450) OBSERVACAO\n"
    "  FROM ZELTA_VEN.ITEM_GRUPO_ICMS, ZELTA_MAT.ESTADO, ZELTA_VEN.ITEM_SAIDA_PRODUTO,\n"
    "       ZELTA_MAT.NOTA_SAIDA, ZELTA_VEN.PEDIDO, ZELTA_FIN.CLIENTE, ZELTA_VEN.PRODUTO\n"
    " WHERE ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
    "   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA\n"
    "   AND PEDIDO.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO\n"
    "   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE\n"
    "   AND ESTADO.UF = CLIENTE.UF\n"
    "   AND PRODUTO.SEQUENCIAL_PRODUTO = ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO\n"
    "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS\n"
    "   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF\n"
    "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "   AND RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO) IS NOT NULL\n"
    " ORDER BY 1";

const char* const kQuantasReferencias =
    "SELECT COUNT(*) FROM ZELTA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN, ZELTA_MAT.NOTA_SAIDA NS\n"
    " WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE\n"
    "   AND NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA";

void Prepara(TContexto& ctx) {
  PreparaDevolucaoSuframa(ctx);
  for (TRegistro& item : ctx.Itens) {
    if (item.Nulo("CODIGO_PRODUTO")) continue;
    bool kg = item.Texto("CODIGO_UNIDADE_MEDIDA") == "KG";
    std::string descricao = item.Texto("DESCRICAO_PRODUTO");
    item.Define("DESCRICAO_RUNEGAT",
                rtl::Variant(kg ? Trecho(descricao, 1, 20) + " - " +
                                      rtl::FormatFloat("00#.###", item.Numero("QUANTIDADE"))
                                : Trecho(descricao, 1, 27)));
    item.Define("QUANTIDADE_RUNEGAT", item.Valor(kg ? "PESO" : "QUANTIDADE"));
  }
}

// Up to three referenced invoices from line 59, then, when not all the products' value is
// taxed, the ICMS-group observations in pieces of 70, up to three a text, kept above the
// sheet number line (or the stub on a single sheet).
void Fecha(TContexto& ctx) {
  const rtl::Variant id = ctx.Cabecalho.Valor("ID_DEVOLUCAO_CLIENTE");
  ReferenciasDevolucao(ctx, 59, 62, 2);
  const int referencias =
      std::atoi(Escalar(ctx, kQuantasReferencias, "ID_DEVOLUCAO_CLIENTE", id).c_str());
  int linha = referencias > 0 ? 61 + std::min(referencias, 3) : 60;
  if (ctx.Cabecalho.Numero("TOTAL_PRODUTOS") == ctx.Cabecalho.Numero("BASE_ICMS")) return;
  rtl::Variant nota;
  for (const TRegistro& item : ctx.Itens)
    if (!item.Nulo("CODIGO_PRODUTO")) {
      nota = item.Valor("SEQUENCIAL_NOTA_SAIDA");
      break;
    }
  if (nota.IsNull()) return;
  const int ultima = ctx.Valor("VARIAS_FOLHAS") == "S" ? 64 : 68;
  for (const TRegistro& r : Linhas(ctx, kObservacoesIcms, "SEQUENCIAL_NOTA_SAIDA", nota)) {
    std::string texto = TextoEmUmaLinha(r.Texto("OBSERVACAO"));
    for (int de : {1, 71, 141}) {
      std::string peca = Trecho(texto, de, 70);
      if (peca.empty() || linha > ultima) continue;
      ctx.Imp(linha++, 2, peca, C17);
    }
  }
}

TLayout Monta() {
  TLayout l = LayoutDevolucaoSuframa(kProduto, kTexto);
  l.Nome = "Runegat (devolução)";
  l.Linhas = 72;
  l.Colunas = 83;
  l.Lpp = print::Seis;
  l.Pitch = print::S10cpp;
  l.Cabecalho = kCabecalho;
  l.Rodape = kRodape;
  l.Area.LinhaAntes = 24;
  l.Area.CapacidadePrimeira = 11;
  l.Area.CapacidadeSeguinte = 11;  // ten rows after the brought-forward line
  // A continued sheet: the legal note, the outbound form's asterisks and sheet line.
  static const std::vector<TCampo> continua = [] {
    std::vector<TCampo> c{Lit(37, 8, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32")};
    for (const TCampo& m : MarcasFolhaContinuadaRunegat()) c.push_back(m);
    return c;
  }();
  l.Area.Continua = continua;
  l.Prepara = Prepara;
  l.Fecha = Fecha;
  return l;
}

TFormaDevolucao MontaForma() {
  static const TLayout l = Monta();
  TFormaDevolucao f;
  f.Layout = &l;
  f.Numeracao = TNumeracaoDevolucao::Entrada;
  f.Guarda = TGuardaDevolucao::EntradaNemImpressaNemCancelada;
  f.Itens = TItensDevolucao::Simples;
  return f;
}

}  // namespace

const TFormaDevolucao& FormaDevolucaoRunegat() {
  static const TFormaDevolucao f = MontaForma();
  return f;
}

}  // namespace impressao

void ImprimeNotaDevolucaoRunegat(TF_Devolucao_Nota_Saida* janela, print::TRDprint* rd) {
  // The host window's print dialog first, then the printer's set-up once the job is open.
  if (!janela || !rd || !janela->PrintDialog1Execute()) return;
  impressao::ImprimeNotaDevolucao(janela, rd, impressao::FormaDevolucaoRunegat());
}
