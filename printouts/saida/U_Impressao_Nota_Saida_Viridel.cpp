// Viridel's form: 66 lines of 160 columns at 6 lines per inch, after the print
// dialog, one job per invoice under its own number, carried over past 17 rows.
#include <algorithm>

#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/ConsultasNotaFaturada.h"
#include "printouts/saida/Layouts.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";
constexpr const char* kAutorizada = "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32";

constexpr TCampo kCabecalho[] = {
    Lit(3, 103, "XX").F(print::comp12),
    Val(3, 144, "NUMERO").F(print::expandido),
    Cab(8, 1, "DESCRICAO_NATUREZA_OPERACAO").C(40).F(print::comp17),
    Val(8, 56, "CFOP"),
    Cab(11, 1, "NOME_CLIENTE"),
    Val(11, 104, "DOCUMENTO_E"),
    Cab(13, 1, "ENDERECO_CLIENTE"),
    Cab(13, 80, "BAIRRO_CLIENTE"),
    Cab(13, 124, "CEP_CLIENTE"),
    Cab(13, 146, "DATA_SAIDA"),
    Cab(15, 1, "CIDADE_CLIENTE"),
    Cab(15, 66, "FONE_CLIENTE"),
    Cab(15, 97, "UF_CLIENTE"),
    Val(15, 106, "INSCRICAO_E"),
};

constexpr TCampo kPrimeira[] = {
    Cab(11, 146, "DATA_EMISSAO"),
    Val(16, 10, "SELO").SeValor(true, "UTILIZA_SELO_FISCAL"),
};

constexpr TCampo kSeguinte[] = {
    Cab(11, 148, "DATA_EMISSAO"),
};

constexpr TCampo kProduto[] = {
    Item(2, "CODIGO_PRODUTO").M("#######").D(7),
    Item(14, "DESCRICAO_VIRIDEL"),
    Item(70, "CODIGO_CLASSIFICACAO").C(4),
    Item(77, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(85, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(91, "PESO_LIQUIDO")
        .M("#,###,###.000")
        .D(12)
        .SeItem(TCondicao::Igual, "CODIGO_UNIDADE_MEDIDA", "KG"),
    Item(94, "QUANTIDADE_VIRIDEL").D(7),
    Item(106, "VALOR_UNITARIO").M("###,###,##0.0000").D(10),
    Item(126, "TOTAL_ITEM").M(kMoeda).D(10),
    Item(140, "ALIQUOTA_ICMS").M("#0.0"),
};

constexpr TCampo kTexto[] = {
    Item(14, "DESCRICAO").C(40),
    Item(126, "TOTAL_ITEM").M(kMoeda).D(10).SeItem(TCondicao::Positivo, "TOTAL_ITEM"),
};

#define VIRIDEL_CANHOTO                                          \
  Val(63, 40, "CLIENTE_CANHOTO"), Val(63, 105, "VALOR_CANHOTO"), \
      Val(63, 144, "NUMERO").F(print::expandido)

constexpr TCampo kContinua[] = {
    Lit(39, 12, kAutorizada),
    Lit(42, 12, "******"),
    Lit(42, 44, "******"),
    Lit(42, 80, "******"),
    Lit(42, 110, "******"),
    Lit(42, 138, "******"),
    Lit(44, 12, "******"),
    Lit(44, 44, "******"),
    Lit(44, 80, "******"),
    Lit(44, 110, "******"),
    Lit(44, 138, "******"),
    Lit(47, 2, "****************"),
    Lit(47, 94, "**"),
    Lit(47, 102, "********"),
    Lit(47, 128, "********"),
    Lit(49, 2, "****************"),
    Lit(49, 82, "****************"),
    Lit(49, 120, "***"),
    Lit(49, 128, "*********"),
    Lit(51, 5, "***"),
    Lit(51, 20, "*****"),
    Lit(51, 116, "*******"),
    Lit(51, 142, "*******"),
    Lit(59, 2, "Folha "),
    Val(59, 8, "FOLHA"),
    Lit(59, 10, " / "),
    Val(59, 13, "FOLHAS"),
    Lit(59, 15, " - Continua..."),
    VIRIDEL_CANHOTO,
};

constexpr TCampo kRodape[] = {
    Lit(39, 12, kAutorizada).SeValor(true, "VARIAS_FOLHAS"),
    Cab(42, 12, "BASE_ICMS").M(kMoeda),
    Cab(42, 44, "IMPOSTO_ICMS").M(kMoeda),
    Lit(42, 80, "0,00"),
    Lit(42, 110, "0,00"),
    Cab(42, 138, "TOTAL_PRODUTOS").M(kMoeda),
    Val(44, 12, "FRETE_CAIXA"),
    Lit(44, 44, "0,00"),
    Cab(44, 80, "DESPESAS_ACESSORIAS").M(kMoeda),
    Cab(44, 110, "VALOR_TOTAL_IPI").M(kMoeda),
    Cab(44, 138, "VALOR_TOTAL").M(kMoeda),
    Cab(47, 1, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(47, 94, "TIPO_FRETE"),
    Cab(47, 102, "PLACA_VEICULO").F(print::comp12),
    Val(47, 128, "CGC_TRANSPORTADORA"),
    Cab(49, 1, "ENDERECO_TRANSPORTADORA"),
    Cab(49, 82, "CIDADE_TRANSPORTADORA"),
    Cab(49, 120, "UF_TRANSPORTADORA"),
    Cab(49, 128, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(51, 5, "QUANTIDADE_VOLUMES").SeCab(TCondicao::NaoZero, "QUANTIDADE_VOLUMES"),
    Cab(51, 20, "ESPECIE_VOLUMES"),
    Cab(51, 54, "MARCA"),
    Cab(51, 116, "PESO_BRUTO").M("###.00"),
    Cab(51, 142, "PESO_LIQUIDO").M("###.00"),
    Val(52, 30, "PEDIDO_NO"),
    VIRIDEL_CANHOTO,
};

#undef VIRIDEL_CANHOTO

void Prepara(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  auto& v = ctx.Valores;
  v["SELO"] = "ESTA NF ACOMPANHA SELO FISCAL N. " + cab.Texto("SELO_FISCAL");
  v["CLIENTE_CANHOTO"] = Trecho("Cliente: " + cab.Texto("NOME_CLIENTE"), 1, 60);
  v["VALOR_CANHOTO"] = "Valor Total: " + rtl::FormatFloat(kMoeda, cab.Numero("VALOR_TOTAL"));
  v["CGC_TRANSPORTADORA"] = DocumentoTransportadora(cab);
  for (TRegistro& item : ctx.Itens) {
    bool kg = item.Texto("CODIGO_UNIDADE_MEDIDA") == "KG";
    std::string descricao = Trecho(item.Texto("DESCRICAO"), 1, 40);
    if (kg) descricao += " - " + rtl::FormatFloat("00#.###", item.Numero("QUANTIDADE"));
    item.Define("DESCRICAO_VIRIDEL", rtl::Variant(descricao));
    bool quantidade = !kg && item.Numero("QUANTIDADE") != 0;
    item.Define(
        "QUANTIDADE_VIRIDEL",
        rtl::Variant(quantidade ? rtl::FormatFloat("00#.###", item.Numero("QUANTIDADE")) : ""));
  }
}

// The ICMS-group observations from line 37, the additional data, the sheet
// count, the classification list: each follows where the one before ended.
void Fecha(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  int linha = 37;
  bool variasFolhas = ctx.Valor("VARIAS_FOLHAS") == "S";
  if (cab.Numero("TOTAL_PRODUTOS") != cab.Numero("BASE_ICMS"))
    for (const std::string& obs : ObservacoesDaNota(ctx))
      for (const std::string& p : Pecas(TextoEmUmaLinha(obs), 152, 3)) ctx.Imp(linha++, 1, p);
  if (!cab.Nulo("UF_CLIENTE")) {
    if (ctx.Valor("PERCENTUAL_BASE_ZERO") == "S") {
      ctx.Imp(54, 1, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
      linha = 54;
      for (const TRegistro& r : Linhas(ctx, consultas::Resumo(), "SEQUENCIAL_NOTA_SAIDA",
                                       cab.Valor("SEQUENCIAL_NOTA_SAIDA"))) {
        ++linha;
        ctx.Imp(linha, 1, PreencheEsquerda(r.Texto("CODIGO_NATUREZA_OPERACAO"), 7));
        ctx.Imp(linha, 10,
                PreencheEsquerda(rtl::FormatFloat("#,###,##0.00", r.Numero("BASE_CALCULO")), 12));
        ctx.Imp(linha, 23, PreencheDireita(r.Texto("OBSERVACAO"), 22));
        ctx.Imp(
            linha, 48,
            PreencheEsquerda(rtl::FormatFloat("#,###,##0.00", r.Numero("IMPOSTO_DEBITADO")), 12));
        ctx.Imp(linha, 65, rtl::FormatFloat("##0.00", r.Numero("ALIQUOTA")));
      }
    }
  } else {
    ctx.Imp(52, 60,
            Escalar(ctx, consultas::NumeroContrato(), "seq_nota_saida",
                    cab.Valor("SEQUENCIAL_NOTA_SAIDA")));
    std::string obs = TextoEmUmaLinha(RemoveAcentos(
        Escalar(ctx, consultas::ObservacaoPedido(), "sequencial", cab.Valor("SEQUENCIAL_PEDIDO"))));
    int l = 54;
    for (const std::string& p : Pecas(obs, 79, 5)) ctx.Imp(l++, 1, p);
    linha = 58;
  }
  if (variasFolhas) ctx.Imp(linha, 2, "Folha " + ctx.Valor("FOLHAS") + " / " + ctx.Valor("FOLHAS"));
  const int colunas[] = {1, 18, 34, 50};
  int n = 0;
  for (const TRegistro& r :
       Linhas(ctx, consultas::Classificacao(), "SEQ_NOTA", cab.Valor("SEQUENCIAL_NOTA_SAIDA"))) {
    if (n == 8) break;
    ctx.Imp(linha + 1 + n / 4, colunas[n % 4],
            r.Texto("CODIGO_CLASSIFICACAO") + "-" + r.Texto("CLASSIFICACAO_FISCAL"));
    ++n;
  }
}

TLayout Monta() {
  TLayout l;
  l.Nome = "Viridel";
  l.Linhas = 66;
  l.Colunas = 160;
  l.Lpp = print::Seis;
  l.Pitch = print::S20cpp;
  l.Portao = TPortao::DialogoImpressao;
  l.Job = TJob::PorDocumento;
  l.BotaoPorPreview = false;
  l.Itens = TLayout::TItens::Frig;
  l.Numeracao = TNumeracao::ProprioNumero;
  l.Gravacao = TGravacao::SituacaoSerie;
  l.Guarda = TGuarda::Sempre;
  l.Cabecalho = kCabecalho;
  l.Primeira = kPrimeira;
  l.Seguinte = kSeguinte;
  l.Rodape = kRodape;
  l.RegrasItens.Produto = kProduto;
  l.RegrasItens.Texto = kTexto;
  l.RegrasItens.ColunaObs = 1;
  l.RegrasItens.ObsSemAcentos = false;
  l.RegrasItens.ColunaValor = "TOTAL_ITEM";
  l.RegrasItens.SomaTexto = true;
  l.RegrasItens.SomaObservacao = true;
  l.Area.Modo = TModoArea::Transporte;
  l.Area.LinhaAntes = 18;
  l.Area.CapacidadePrimeira = 17;
  l.Area.CapacidadeSeguinte = 17;
  l.Area.ATransportar = "A TRANSPORTAR....    ";
  l.Area.MascaraATransportar = "##,###,##0.00";
  l.Area.ColunaATransportar = 28;
  l.Area.DeTransporte = "DE TRANSPORTE .....  ";
  l.Area.MascaraDeTransporte = kMoeda;
  l.Area.ColunaDeTransporte = 10;
  l.Area.Continua = kContinua;
  l.Prepara = Prepara;
  l.Fecha = Fecha;
  return l;
}

}  // namespace

const TLayout& LayoutViridel() {
  static const TLayout l = Monta();
  return l;
}

}  // namespace impressao

void ImprimeNotaSaidaViridel(TF_Nota_Faturada*& janela) {
  impressao::ImprimeNotaSaida(*janela, impressao::LayoutViridel());
}
