// The Corvane group's continuous form (88 lines of 165 columns), the Feston
// plant's form and the Tessul plant's: after the plant dispatch, one job per invoice, carried over
// to further pages when the item area is full.
#include "frame/routines/Rotinas.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/ConsultasNotaFaturada.h"
#include "printouts/Corvane.h"
#include "printouts/saida/Layouts.h"

namespace impressao {

namespace {

constexpr const char* kMoeda = "###,###,##0.00";
constexpr TFonte E = print::expandido;

// ----------------------------------------------------------- continuous form

constexpr TCampo kCabecalho[] = {
    Lit(3, 102, "XX"),
    Val(4, 147, "NUMERO").F(E),
    Val(85, 147, "NUMERO").F(E),
    Cab(10, 3, "DESCRICAO_NATUREZA_OPERACAO").C(40).F(print::comp17),
    Val(10, 55, "CFOP"),
    Cab(13, 3, "NOME_CLIENTE"),
    Val(13, 104, "DOCUMENTO_E"),
    Cab(13, 150, "DATA_EMISSAO"),
    Cab(15, 3, "ENDERECO_CLIENTE"),
    Cab(15, 90, "BAIRRO_CLIENTE"),
    Cab(15, 119, "CEP_CLIENTE"),
    Cab(15, 150, "DATA_SAIDA"),
    Cab(17, 3, "CIDADE_CLIENTE"),
    Cab(17, 64, "FONE_CLIENTE"),
    Cab(17, 93, "UF_CLIENTE"),
    Val(17, 103, "INSCRICAO_E"),
    Cab(17, 150, "HORA_SAIDA"),
};

constexpr TSlotTitulo kTitulos[] = {
    {21, 107, 130, 149}, {22, 107, 130, 149}, {23, 107, 130, 149}, {24, 107, 130, 149}};

constexpr TCampo kProduto[] = {
    Item(2, "CODIGO_PRODUTO").M("#######").D(7),
    Item(14, "DESCRICAO").C(40),
    Item(61, "QUANTIDADE").M("00#.###").PE(8).SeItem(TCondicao::NaoZero, "QUANTIDADE"),
    Item(71, "CODIGO_CLASSIFICACAO").C(5),
    Item(79, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(89, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(100, "PESO_LIQUIDO")
        .M("#####.00")
        .PE(10)
        .SeItem(TCondicao::Nulo, "CODIGO_UNIDADE_MEDIDA_FATURAM"),
    Item(100, "QUANTIDADE")
        .M("00#.###")
        .PE(8)
        .SeItem(TCondicao::NaoNulo, "CODIGO_UNIDADE_MEDIDA_FATURAM"),
    Item(120, "VALOR_UNITARIO").M(kMoeda).PE(10),
    Item(140, "TOTAL_ITEM").M(kMoeda).PE(10),
    Item(153, "ALIQUOTA_ICMS").M("#0.0").SeValor(false, "SUFRAMA"),
};

constexpr TCampo kTexto[] = {
    Item(14, "DESCRICAO").C(50),
    Item(140, "TOTAL_ITEM").M(kMoeda).PE(10).SeItem(TCondicao::Positivo, "TOTAL_ITEM"),
};

constexpr TCampo kObservacaoFim[] = {
    Item(140, "DESCONTO_SUFRAMA").M(kMoeda).PE(10).SeItem(TCondicao::NaoZero, "DESCONTO_SUFRAMA"),
};

constexpr TCampo kContinua[] = {
    Lit(57, 19, "********"),  Lit(57, 50, "********"),  Lit(57, 85, "********"),
    Lit(57, 115, "********"), Lit(57, 145, "********"), Lit(59, 19, "********"),
    Lit(59, 50, "********"),  Lit(59, 85, "********"),  Lit(59, 115, "********"),
    Lit(59, 145, "********"), Lit(63, 2, "********"),   Lit(63, 107, "********"),
    Lit(63, 133, "********"), Lit(63, 99, "*"),         Lit(65, 2, "********"),
    Lit(65, 96, "********"),  Lit(65, 133, "********"), Lit(65, 126, "**"),
    Lit(67, 5, "********"),   Lit(67, 23, "********"),  Lit(67, 128, "********"),
    Lit(67, 151, "********"),
};

constexpr TCampo kRodape[] = {
    Cab(57, 19, "BASE_ICMS").M(kMoeda),
    Cab(57, 50, "IMPOSTO_ICMS").M(kMoeda),
    Cab(57, 85, "BASE_ICMS_SUBSTITUICAO").M(kMoeda),
    Cab(57, 115, "IMPOSTO_ICMS_SUBSTITUICAO").M(kMoeda),
    Cab(57, 145, "TOTAL_PRODUTOS").M(kMoeda),
    Val(59, 19, "FRETE_CAIXA"),
    Lit(59, 50, "0,00"),
    Cab(59, 85, "DESPESAS_ACESSORIAS").M(kMoeda),
    Cab(59, 115, "VALOR_TOTAL_IPI").M(kMoeda),
    Cab(59, 145, "VALOR_TOTAL").M(kMoeda),
    Cab(63, 3, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(63, 99, "TIPO_FRETE"),
    Cab(63, 107, "PLACA_VEICULO").F(print::comp12),
    Cab(63, 133, "CGC_TRANSPORTADORA"),
    Cab(65, 3, "ENDERECO_TRANSPORTADORA"),
    Cab(65, 96, "CIDADE_TRANSPORTADORA"),
    Cab(65, 126, "UF_TRANSPORTADORA"),
    Cab(65, 133, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(67, 11, "QUANTIDADE_VOLUMES").SeCab(TCondicao::NaoZero, "QUANTIDADE_VOLUMES"),
    Cab(67, 23, "ESPECIE_VOLUMES"),
    Cab(67, 55, "MARCA"),
    Cab(67, 125, "PESO_BRUTO").M("###.00").PE(10),
    Cab(67, 149, "PESO_LIQUIDO").M("###.00").PE(10),
    Val(70, 23, "PEDIDO_NO"),
    Val(85, 40, "CLIENTE_CANHOTO"),
    Val(85, 108, "VALOR_CANHOTO"),
};

void Canhoto(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  ctx.Valores["CLIENTE_CANHOTO"] = Trecho("Cliente: " + cab.Texto("NOME_CLIENTE"), 1, 60);
  ctx.Valores["VALOR_CANHOTO"] =
      "Valor Total: " + rtl::FormatFloat(kMoeda, cab.Numero("VALOR_TOTAL"));
}

// The total in words from line 20; the freight line of a company in Mato
// Grosso do Sul shows the freight's ICMS instead of the CIF clause.
void PreparaContinuo(TContexto& ctx) {
  Canhoto(ctx);
  const TRegistro& cab = ctx.Cabecalho;
  int linha = 19;
  for (const std::string& p : Pecas(corvane::Extenso(ctx), 80, 0))
    ctx.Imp(++linha, 17, RemoveAcentos(p));
  std::string uf = Escalar(ctx, "SELECT UF FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E", "E",
                           cab.Valor("CODIGO_EMPRESA"));
  double frete = cab.Numero("FRETE");
  if (uf == "MS" && frete > 0) {
    std::vector<std::pair<int, std::string>> partes = {
        {11, "Base Cálculo FRETE:"},
        {30, PreencheEsquerda(rtl::FormatFloat("#,###,##0.00", frete), 9)},
        {42, "Valor ICMS Frete:"},
        {58, PreencheEsquerda(rtl::FormatFloat("##,##0.00", frete * ctx.AliquotaFrete / 100), 9)},
        {67, " Aliq:"},
        {74, rtl::FormatFloat("##0.00", ctx.AliquotaFrete)}};
    for (size_t k = 0; k < partes.size(); ++k) {
      ctx.Valores["LINHA_FRETE_" + std::to_string(k + 1)] = partes[k].second;
      ctx.Valores["COLUNA_FRETE_" + std::to_string(k + 1)] = std::to_string(partes[k].first);
    }
  }
}

void FechaContinuo(TContexto& ctx) {
  ctx.Imp(71, 3, corvane::LinhaProdutor(ctx));
  static constexpr corvane::TPauta kPauta{73, 73, 77, 73, 3, 11, 24};
  corvane::NotasFiscais(ctx, 73, 3, 71, {87, 93, 110, 22, 125, 143}, &kPauta);
  int linha = 76, coluna = 88;
  for (const TRegistro& r : Linhas(ctx, consultas::Classificacao(), "SEQ_NOTA",
                                   ctx.Cabecalho.Valor("SEQUENCIAL_NOTA_SAIDA"))) {
    if (coluna > 136) {
      ++linha;
      coluna = 88;
    }
    ctx.Imp(linha, coluna, r.Texto("CODIGO_CLASSIFICACAO") + "-" + r.Texto("CLASSIFICACAO_FISCAL"));
    coluna += 16;
  }
  ctx.Imp(78, 2, corvane::LinhaMotorista(ctx, 80));
}

// ------------------------------------------------------------------- Feston

constexpr TCampo kCabecalhoFeston[] = {
    Lit(3, 104, "XX"),
    Val(1, 147, "NUMERO").F(E),
    Val(81, 147, "NUMERO").F(E),
    Cab(9, 2, "DESCRICAO_NATUREZA_OPERACAO").C(40).F(print::comp20),
    Val(9, 48, "CFOP"),
    Cab(13, 3, "NOME_CLIENTE"),
    Val(13, 104, "DOCUMENTO_E"),
    Cab(13, 150, "DATA_EMISSAO"),
    Cab(16, 3, "ENDERECO_CLIENTE"),
    Cab(16, 90, "BAIRRO_CLIENTE"),
    Cab(16, 119, "CEP_CLIENTE"),
    Cab(16, 150, "DATA_SAIDA"),
    Cab(19, 3, "CIDADE_CLIENTE"),
    Cab(19, 66, "FONE_CLIENTE"),
    Cab(19, 95, "UF_CLIENTE"),
    Val(19, 103, "INSCRICAO_E"),
    Cab(19, 150, "HORA_SAIDA"),
};

constexpr TSlotTitulo kTitulosFeston[] = {{22, 22, 34, 50}, {23, 22, 34, 50}, {24, 22, 34, 50},
                                          {25, 22, 34, 50}, {22, 60, 75, 85}, {23, 60, 75, 85},
                                          {24, 60, 75, 85}, {25, 60, 75, 85}, {26, 60, 75, 85}};

constexpr TCampo kProdutoFeston[] = {
    Item(1, "CODIGO_PRODUTO").M("#######").D(7),
    Item(10, "DESCRICAO").C(40),
    Item(53, "QUANTIDADE").M("00#.###").PE(8).SeItem(TCondicao::NaoZero, "QUANTIDADE"),
    Item(64, "CODIGO_CLASSIFICACAO").C(5),
    Item(70, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(75, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(79, "PESO_LIQUIDO")
        .M("#####.00")
        .PE(10)
        .SeItem(TCondicao::Nulo, "CODIGO_UNIDADE_MEDIDA_FATURAM"),
    Item(79, "QUANTIDADE")
        .M("00#.###")
        .PE(8)
        .SeItem(TCondicao::NaoNulo, "CODIGO_UNIDADE_MEDIDA_FATURAM"),
    Item(88, "VALOR_UNITARIO").M(kMoeda).PE(10),
    Item(110, "TOTAL_ITEM").M(kMoeda).PE(10),
    Item(132, "ALIQUOTA_ICMS").M("#0.0").SeValor(false, "SUFRAMA"),
};

constexpr TCampo kTextoFeston[] = {
    Item(10, "DESCRICAO").C(50),
    Item(140, "TOTAL_ITEM").M(kMoeda).PE(10).SeItem(TCondicao::Positivo, "TOTAL_ITEM"),
};

constexpr TCampo kContinuaFeston[] = {
    Lit(53, 18, "********"),  Lit(53, 45, "********"),  Lit(53, 80, "********"),
    Lit(53, 110, "********"), Lit(53, 145, "********"), Lit(56, 19, "********"),
    Lit(56, 45, "********"),  Lit(56, 80, "********"),  Lit(56, 110, "********"),
    Lit(56, 145, "********"), Lit(60, 2, "********"),   Lit(60, 98, "********"),
    Lit(60, 133, "********"), Lit(60, 92, "*"),         Lit(62, 3, "********"),
    Lit(62, 80, "********"),  Lit(62, 133, "********"), Lit(62, 119, "**"),
    Lit(65, 5, "********"),   Lit(65, 23, "********"),  Lit(65, 117, "********"),
    Lit(65, 145, "********"),
};

constexpr TCampo kRodapeFeston[] = {
    Cab(53, 18, "BASE_ICMS").M(kMoeda),
    Cab(53, 45, "IMPOSTO_ICMS").M(kMoeda),
    Cab(53, 80, "BASE_ICMS_SUBSTITUICAO").M(kMoeda),
    Cab(53, 110, "IMPOSTO_ICMS_SUBSTITUICAO").M(kMoeda),
    Cab(53, 145, "TOTAL_PRODUTOS").M(kMoeda),
    Val(56, 19, "FRETE_CAIXA"),
    Lit(56, 45, "0,00"),
    Cab(56, 80, "DESPESAS_ACESSORIAS").M(kMoeda),
    Cab(56, 110, "VALOR_TOTAL_IPI").M(kMoeda),
    Cab(56, 145, "VALOR_TOTAL").M(kMoeda),
    Cab(60, 3, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(60, 92, "TIPO_FRETE"),
    Cab(60, 98, "PLACA_VEICULO").F(print::comp12),
    Cab(60, 133, "CGC_TRANSPORTADORA"),
    Cab(62, 3, "ENDERECO_TRANSPORTADORA"),
    Cab(62, 80, "CIDADE_TRANSPORTADORA"),
    Cab(62, 119, "UF_TRANSPORTADORA"),
    Cab(62, 133, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(65, 11, "QUANTIDADE_VOLUMES").SeCab(TCondicao::NaoZero, "QUANTIDADE_VOLUMES"),
    Cab(65, 23, "ESPECIE_VOLUMES"),
    Cab(65, 55, "MARCA"),
    Cab(65, 117, "PESO_BRUTO").M("###.00").PE(10),
    Cab(65, 145, "PESO_LIQUIDO").M("###.00").PE(10),
    Val(67, 23, "PEDIDO_NO"),
    Val(84, 2, "CLIENTE_CANHOTO"),
    Val(84, 68, "VALOR_CANHOTO"),
};

void FechaFeston(TContexto& ctx) {
  ctx.Imp(68, 3, corvane::LinhaProdutor(ctx));
  corvane::NotasFiscais(ctx, 69, 3, 70, {3, 10, 26, 22, 44, 60}, nullptr);
  int linha = 72;
  for (const TRegistro& r : Linhas(ctx, consultas::Classificacao(), "SEQ_NOTA",
                                   ctx.Cabecalho.Valor("SEQUENCIAL_NOTA_SAIDA")))
    ctx.Imp(++linha, 3, r.Texto("CODIGO_CLASSIFICACAO") + "-" + r.Texto("CLASSIFICACAO_FISCAL"));
  ctx.Imp(76, 2, corvane::LinhaMotorista(ctx, 80));
}

TLayout Monta(bool feston) {
  TLayout l;
  l.Nome = feston ? "Corvane Feston" : "Corvane contínuo";
  l.Linhas = 88;
  l.Colunas = 165;
  l.Lpp = print::Oito;
  l.Pitch = print::S20cpp;
  l.Portao = TPortao::Setup;
  l.Job = TJob::PorDocumento;
  l.Itens = TLayout::TItens::Frig;
  l.Numeracao = TNumeracao::Trava;
  l.Gravacao = TGravacao::AtualizaNotaC;
  l.Guarda = TGuarda::NaoImpressa;
  l.Plantas = corvane::Plantas;
  l.Cabecalho =
      feston ? std::span<const TCampo>(kCabecalhoFeston) : std::span<const TCampo>(kCabecalho);
  l.Rodape = feston ? std::span<const TCampo>(kRodapeFeston) : std::span<const TCampo>(kRodape);
  l.Titulos.Slots = feston ? std::span<const TSlotTitulo>(kTitulosFeston)
                           : std::span<const TSlotTitulo>(kTitulos);
  l.RegrasItens.Produto =
      feston ? std::span<const TCampo>(kProdutoFeston) : std::span<const TCampo>(kProduto);
  l.RegrasItens.Texto =
      feston ? std::span<const TCampo>(kTextoFeston) : std::span<const TCampo>(kTexto);
  l.RegrasItens.ColunaObs = 11;
  l.RegrasItens.ObservacaoFim = kObservacaoFim;
  l.RegrasItens.ColunaValor = "TOTAL_ITEM";
  l.RegrasItens.SomaTexto = true;
  l.Cauda.ObsLargura = 143;
  l.Cauda.ObsPecasMax = 0;
  l.Cauda.ObsColuna = feston ? 10 : 14;
  if (!feston) {
    l.Cauda.Frete = "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ";
    l.Cauda.FreteColuna = 11;
    l.Cauda.FreteGancho = true;
  }
  l.Area.Modo = TModoArea::Transporte;
  l.Area.LinhaAntes = 27;
  l.Area.CapacidadePrimeira = feston ? 24 : 25;
  l.Area.CapacidadeSeguinte = feston ? 24 : 25;
  l.Area.ATransportar = "A TRANSPORTAR....           ";
  l.Area.MascaraATransportar = "##,###,##0.00";
  l.Area.ColunaATransportar = 10;
  l.Area.DeTransporte = "DE TRANSPORTE....           ";
  l.Area.MascaraDeTransporte = "##,###,##0.00";
  l.Area.ColunaDeTransporte = 10;
  l.Area.DeTransporteSoComValor = false;
  l.Area.Continua =
      feston ? std::span<const TCampo>(kContinuaFeston) : std::span<const TCampo>(kContinua);
  l.Prepara = feston ? TGancho(Canhoto) : TGancho(PreparaContinuo);
  l.Fecha = feston ? TGancho(FechaFeston) : TGancho(FechaContinuo);
  return l;
}

// ------------------------------------------------------------------- Tessul

constexpr TCampo kCabecalhoTessul[] = {
    Lit(2, 102, "XX"),
    Val(3, 145, "NUMERO").F(E),
    Val(83, 145, "NUMERO").F(E),
    Cab(9, 3, "DESCRICAO_NATUREZA_OPERACAO").C(40).F(print::comp17),
    Val(9, 55, "CFOP"),
    Cab(12, 3, "NOME_CLIENTE"),
    Val(12, 104, "DOCUMENTO_E"),
    Cab(12, 150, "DATA_EMISSAO"),
    Cab(14, 3, "ENDERECO_CLIENTE"),
    Cab(14, 90, "BAIRRO_CLIENTE"),
    Cab(14, 119, "CEP_CLIENTE"),
    Cab(14, 150, "DATA_SAIDA"),
    Cab(16, 3, "CIDADE_CLIENTE"),
    Cab(16, 64, "FONE_CLIENTE"),
    Cab(16, 93, "UF_CLIENTE"),
    Val(16, 103, "INSCRICAO_E"),
    Cab(16, 150, "HORA_SAIDA"),
};

// Six titles at most, on lines 19 to 24.
constexpr TSlotTitulo kTitulosTessul[] = {{19, 107, 130, 149}, {20, 107, 130, 149},
                                          {21, 107, 130, 149}, {22, 107, 130, 149},
                                          {23, 107, 130, 149}, {24, 107, 130, 149}};

constexpr TCampo kContinuaTessul[] = {
    Lit(52, 19, "********"),  Lit(52, 50, "********"),  Lit(52, 85, "********"),
    Lit(52, 115, "********"), Lit(52, 145, "********"), Lit(54, 19, "********"),
    Lit(54, 50, "********"),  Lit(54, 85, "********"),  Lit(54, 115, "********"),
    Lit(54, 145, "********"), Lit(58, 2, "********"),   Lit(58, 107, "********"),
    Lit(58, 133, "********"), Lit(58, 99, "*"),         Lit(60, 3, "********"),
    Lit(60, 96, "********"),  Lit(60, 133, "********"), Lit(60, 126, "**"),
    Lit(62, 5, "********"),   Lit(62, 23, "********"),  Lit(62, 125, "********"),
    Lit(62, 149, "********"),
};

constexpr TCampo kRodapeTessul[] = {
    Cab(52, 19, "BASE_ICMS").M(kMoeda),
    Cab(52, 50, "IMPOSTO_ICMS").M(kMoeda),
    Cab(52, 85, "BASE_ICMS_SUBSTITUICAO").M(kMoeda),
    Cab(52, 115, "IMPOSTO_ICMS_SUBSTITUICAO").M(kMoeda),
    Cab(52, 145, "TOTAL_PRODUTOS").M(kMoeda),
    Val(54, 19, "FRETE_CAIXA"),
    Lit(54, 50, "0,00"),
    Cab(54, 85, "DESPESAS_ACESSORIAS").M(kMoeda),
    Cab(54, 115, "VALOR_TOTAL_IPI").M(kMoeda),
    Cab(54, 145, "VALOR_TOTAL").M(kMoeda),
    Cab(58, 3, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(58, 99, "TIPO_FRETE"),
    Cab(58, 107, "PLACA_VEICULO").F(print::comp12),
    Cab(58, 133, "CGC_TRANSPORTADORA"),
    Cab(60, 3, "ENDERECO_TRANSPORTADORA"),
    Cab(60, 96, "CIDADE_TRANSPORTADORA"),
    Cab(60, 126, "UF_TRANSPORTADORA"),
    Cab(60, 133, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(62, 11, "QUANTIDADE_VOLUMES").SeCab(TCondicao::NaoZero, "QUANTIDADE_VOLUMES"),
    Cab(62, 23, "ESPECIE_VOLUMES"),
    Cab(62, 55, "MARCA"),
    Cab(62, 125, "PESO_BRUTO").M("###.00").PE(10),
    Cab(62, 149, "PESO_LIQUIDO").M("###.00").PE(10),
    Val(65, 3, "PEDIDO_NO"),
    Val(69, 108, "NUMERO"),
    Val(84, 40, "CLIENTE_CANHOTO"),
    Val(84, 108, "VALOR_CANHOTO"),
};

// The total in words from line 19.
void PreparaTessul(TContexto& ctx) {
  Canhoto(ctx);
  int linha = 18;
  for (const std::string& p : Pecas(corvane::Extenso(ctx), 80, 0))
    ctx.Imp(++linha, 17, RemoveAcentos(p));
}

void FechaTessul(TContexto& ctx) {
  ctx.Imp(66, 3, corvane::LinhaProdutor(ctx, true));
  corvane::NotasFiscais(ctx, 67, 3, 68, {3, 12, 26, 22, 46, 65}, nullptr);
  int linha = 69;
  for (const std::string& par : ClassificacoesDaNota(ctx, static_cast<size_t>(-1)))
    ctx.Imp(++linha, 3, par);
  ctx.Imp(75, 2, corvane::LinhaMotorista(ctx, 80));
}

TLayout MontaTessul() {
  TLayout l = Monta(false);
  l.Nome = "Corvane Tessul";
  l.Cabecalho = kCabecalhoTessul;
  l.Rodape = kRodapeTessul;
  l.Titulos.Slots = kTitulosTessul;
  l.Cauda.AvancoAposItens = 1;  // a blank line before the observations, not counted
  l.Cauda.FreteGancho = false;  // the CIF clause, whatever the company's state
  l.Area.LinhaAntes = 26;
  l.Area.Continua = kContinuaTessul;
  l.Prepara = PreparaTessul;
  l.Fecha = FechaTessul;
  return l;
}
}  // namespace

const TLayout& LayoutCorvaneContinuo() {
  static const TLayout l = Monta(false);
  return l;
}

const TLayout& LayoutCorvaneFeston() {
  static const TLayout l = Monta(true);
  return l;
}

const TLayout& LayoutCorvaneTessul() {
  static const TLayout l = MontaTessul();
  return l;
}

}  // namespace impressao

void ImprimeNotaSaidaCorvaneContinuo(TF_Nota_Faturada*& janela) {
  impressao::ImprimeNotaSaida(*janela, impressao::LayoutCorvaneContinuo());
}

void ImprimeNotaSaidaCorvaneFeston(TF_Nota_Faturada*& janela) {
  impressao::ImprimeNotaSaida(*janela, impressao::LayoutCorvaneFeston());
}

void ImprimeNotaSaidaCorvaneTessul(TF_Nota_Faturada*& janela) {
  impressao::ImprimeNotaSaida(*janela, impressao::LayoutCorvaneTessul());
}
