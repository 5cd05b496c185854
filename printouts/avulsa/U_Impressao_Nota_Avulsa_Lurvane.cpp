// Lurvane's standalone-invoice forms, the older and the newer whose item line
// also carries the IPI: 68 lines at 17 characters per inch, no print dialog,
// every invoice under key 0 whatever its origin, the rural property chosen
// in the host window as the address, fourteen used lines a first sheet and
// thirteen a further one, and the number taken under the lock when the form
// control is off, never one whose six printed digits read 000000.
#include <cmath>

#include "frame/routines/Rotinas.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/ConsultasNotaAvulsa.h"
#include "printouts/NotaAvulsa.h"

namespace impressao {

namespace {

namespace av = consultas::avulsa;

constexpr const char* kMoeda = "###,###,##0.00";
constexpr const char* kPeso = "#,##0.000";

// Lines 3 to 15 of every sheet, the postal code apart.
#define LURVANE_CABECALHO                                                          \
  Lit(3, 104, "X"), Val(3, 130, "NUMERO_TEXTO"),                                   \
      Cab(8, 24, "DESCRICAO_NATUREZA_OPERACAO").C(25),                             \
      Cab(8, 50, "CODIGO_NATUREZA_OPERACAO"), Val(11, 24, "CLIENTE"),              \
      Cab(11, 101, "CGC_CLIENTE"), Cab(11, 126, "DATA_EMISSAO"),                   \
      Cab(13, 24, "ENDERECO_CLIENTE"), Cab(13, 81, "BAIRRO_CLIENTE"),              \
      Cab(13, 126, "DATA_SAIDA").C(1, 10), Cab(15, 24, "CIDADE_CLIENTE"),          \
      Cab(15, 75, "FONE_CLIENTE"), Cab(15, 92, "UF_CLIENTE"),                      \
      Cab(15, 102, "INSCRICAO_ESTADUAL_CLIENTE"), Cab(15, 126, "DATA_SAIDA").C(11, 9)  // the time, " hh:nn:ss"

constexpr TCampo kCabecalho[] = {LURVANE_CABECALHO};

constexpr TCampo kPrimeira[] = {
    Cab(13, 109, "CEP_CLIENTE"),
    Val(16, 45, "TITULO"),
};

constexpr TCampo kSeguinte[] = {LURVANE_CABECALHO, Val(13, 109, "CEP_TRACO")};

#undef LURVANE_CABECALHO

constexpr TCampo kItem[] = {
    Item(24, "CODIGO_PRODUTO").PE(7),
    Item(89, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(93, "CODIGO_UNIDADE_MEDIDA"),
    Item(95, "QUANTIDADE").M(",0.00").PE(10),
    Item(105, "VALOR_UNITARIO").M("#,##0.00####").PE(12),
    Item(120, "VALOR_TOTAL_PRODUTO").M(kMoeda).PE(11),
    Item(133, "ALIQUOTA_ICMS").M("0%").PE(5).SeItem(TCondicao::NaoNulo, "ALIQUOTA_ICMS"),
    Item(133, "ALIQUOTA_ICMS").M("###%").PE(5).SeItem(TCondicao::Nulo, "ALIQUOTA_ICMS"),
};

constexpr TCampo kItemNovo[] = {
    Item(24, "CODIGO_PRODUTO").PE(7),
    Item(80, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(88, "CODIGO_UNIDADE_MEDIDA"),
    Item(88, "QUANTIDADE").M(",0.00").PE(10),
    Item(96, "VALOR_UNITARIO").M("#,##0.00####").PE(12),
    Item(111, "VALOR_TOTAL_PRODUTO").M(kMoeda).PE(11),
    Item(123, "ALIQUOTA_ICMS").M("0%").PE(3).SeItem(TCondicao::NaoNulo, "ALIQUOTA_ICMS"),
    Item(123, "ALIQUOTA_ICMS").M("##%").PE(3).SeItem(TCondicao::Nulo, "ALIQUOTA_ICMS"),
    Item(127, "ALIQUOTA_IPI").M("0%").PE(3).SeItem(TCondicao::NaoNulo, "ALIQUOTA_IPI"),
    Item(127, "ALIQUOTA_IPI").M("##%").PE(3).SeItem(TCondicao::Nulo, "ALIQUOTA_IPI"),
    Item(129, "VALOR_IPI").M("###,##0.00").PE(9),
};

// What every sheet carries below the item area.
#define LURVANE_PE \
  Lit(50, 64, "DIVERSAS"), Val(53, 78, "POSTO_FISCAL"), Val(64, 124, "NUMERO_TEXTO")

constexpr TCampo kContinua[] = {
    Lit(41, 24, "******"),           Lit(41, 52, "******"),  Lit(41, 72, "******"),
    Lit(41, 94, "******"),           Lit(41, 115, "******"), Lit(43, 24, "******"),
    Lit(43, 52, "******"),           Lit(43, 94, "******"),  Lit(43, 115, "******"),
    Lit(46, 24, "****************"), Lit(46, 95, "***"),     Lit(46, 114, "********"),
    Lit(48, 24, "****************"), Lit(48, 81, "*******"), Lit(48, 114, "*********"),
    Lit(50, 30, "***"),              Lit(50, 46, "*****"),   Lit(50, 83, "*******"),
    Lit(50, 102, "*******"),         Lit(50, 119, "*******"), LURVANE_PE,
};

constexpr TCampo kRodape[] = {
    Cab(41, 24, "BASE_ICMS").M(kMoeda).PE(15),
    Cab(41, 41, "IMPOSTO_ICMS").M(kMoeda).PE(15),
    Cab(41, 72, "BASE_ICMS_SUBSTITUICAO").M(kMoeda).PE(15),
    Cab(41, 102, "IMPOSTO_ICMS_SUBSTITUICAO").M(kMoeda).PE(15),
    Cab(41, 105, "TOTAL_PRODUTOS").M(kMoeda).PE(21),
    Cab(43, 24, "FRETE").M(kMoeda).PE(15),
    Lit(43, 52, "0,00"),
    Cab(43, 94, "VALOR_IPI").M(kMoeda).PE(12),
    Cab(43, 105, "VALOR_TOTAL").M(kMoeda).PE(21),
    Cab(46, 24, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(46, 91, "TIPO_FRETE"),
    Cab(46, 95, "PLACA_VEICULO"),
    Cab(46, 109, "UF_TRANSPORTADORA"),
    Cab(46, 114, "CGC_TRANSPORTADORA"),
    Cab(48, 24, "ENDERECO_TRANSPORTADORA"),
    Cab(48, 81, "CIDADE_TRANSPORTADORA"),
    Cab(48, 114, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(50, 30, "QUANTIDADE_VOLUMES"),
    Cab(50, 46, "ESPECIE_VOLUMES"),
    Cab(50, 102, "PESO_BRUTO").M(kPeso).PE(9),
    Cab(50, 119, "PESO_LIQUIDO").M(kPeso).PE(9),
    LURVANE_PE,
};

#undef LURVANE_PE

// An empty printed state, or the property's "." for none.
bool SemUf(const std::string& uf) { return rtl::Trim(uf).empty() || rtl::Trim(uf) == "."; }

void Prepara(TContexto& ctx) {
  TRegistro& cab = ctx.Cabecalho;
  auto& v = ctx.Valores;
  // The rural property chosen in the host window stands for every invoice's
  // address; its CNPJ, when it has one, for the client's document.
  long long propriedade = ctx.Avulsa ? ctx.Avulsa->PropriedadeRural() : 0;
  if (propriedade != 0) {
    auto p = Linhas(ctx, av::PropriedadeLurvane(), "propriedade", rtl::Variant(propriedade));
    if (!p.empty()) {
      const TRegistro& r = p.front();
      bool exterior = cab.Nulo("UF_CLIENTE") || cab.Texto("UF_CLIENTE").empty();
      if (!rtl::Trim(r.Texto("CNPJ")).empty())
        cab.Define("CGC_CLIENTE", rtl::Variant(exterior ? std::string() : r.Texto("CNPJ")));
      cab.Define("ENDERECO_CLIENTE", r.Valor("ENDERECO"));
      cab.Define("BAIRRO_CLIENTE", r.Valor("BAIRRO"));
      cab.Define("INSCRICAO_ESTADUAL_CLIENTE", r.Valor("INSCRICAO_PRODUTOR"));
      cab.Define("CIDADE_CLIENTE", r.Valor("CIDADE"));
      cab.Define("CEP_CLIENTE", r.Valor("CEP"));
      cab.Define("UF_CLIENTE", r.Valor("UF"));
    }
  }
  v["CLIENTE"] = cab.Texto("CODIGO_CLIENTE") + "- " + cab.Texto("RAZAO_SOCIAL_CLIENTE");
  std::string cep = cab.Texto("CEP_CLIENTE");
  v["CEP_TRACO"] = Trecho(cep, 1, 5) + "-" + Trecho(cep, 6, 3);
  v["POSTO_FISCAL"] = "CODIGO DO POSTO FISCAL: " + TextoInstalacao("POSTO_FISCAL_LURVANE");
  // The first title by due date, after the form number.
  auto titulos = Linhas(ctx, av::TitulosLurvane(), "SEQUENCIAL_NOTA_SAIDA",
                        cab.Valor("SEQUENCIAL_NOTA_SAIDA"));
  if (!titulos.empty()) {
    const TRegistro& t = titulos.front();
    std::string numero = t.Texto("NUMERO_TITULO");
    size_t traco = numero.find('-');
    v["TITULO"] = "Titulo : " + ctx.Valor("NUMERO_INTEIRO") + "-" +
                  (traco == std::string::npos ? numero : numero.substr(traco + 1)) +
                  "  VENC : " + t.Texto("DATA_VENCIMENTO") +
                  " Valor : " + rtl::FloatToStr(t.Numero("VALOR"));
  }
}

void Corpo(TContexto& ctx, std::span<const TCampo> itens) {
  TFolhasObservacoes f;
  f.Itens = itens;
  f.LinhaInicial = 19;
  f.LinhaSeguinte = 18;
  f.ColunaATransportar = 32;
  f.ColunaDeTransporte = 32;
  f.ColunaTexto = 33;
  f.LarguraDescricao = 40;
  f.PecasDescricao = 5;
  f.ColunaObservacao = 24;
  f.Continua = kContinua;
  f.Seguinte = kSeguinte;
  CorpoFolhasObservacoes(ctx, f);
}

void Fecha(TContexto& ctx) {
  auto pecas = Pecas(TextoEmUmaLinha(ctx.Cabecalho.Texto("OBSERVACOES_CORPO")), 80, 4);
  for (size_t k = 0; k < pecas.size(); ++k) ctx.Imp(35 + static_cast<int>(k), 33, pecas[k]);
}

// The number, the printed state (when there is one), the titles and the
// company's number row, while no other workstation printed the invoice.
void Grava(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  rtl::Variant chave = cab.Valor("SEQUENCIAL_NOTA_SAIDA");
  if (Escalar(ctx, "SELECT SITUACAO FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S",
              "S", chave) == "I")
    throw ImpressaEmOutraEstacao(cab);
  data::TQuery q(ctx.Db);
  q.SetSQLText(av::MarcaLurvane());
  q.ParamByName("nota")->SetValue(rtl::Variant(std::llround(ctx.Numero)));
  q.ParamByName("empresa")->SetValue(cab.Valor("CODIGO_EMPRESA"));
  q.ParamByName("sequencial_nota_saida")->SetValue(chave);
  std::string uf = cab.Texto("UF_CLIENTE");
  q.ParamByName("UF")->SetValue(SemUf(uf) ? rtl::Variant() : rtl::Variant(uf));
  q.ExecSQL();
}

TLayout Monta(bool novo) {
  TLayout l;
  l.Nome = novo ? "Lurvane novo (nota avulsa)" : "Lurvane (nota avulsa)";
  l.Linhas = 68;
  // The form runs to column 137: 80 columns would cut every box right of the
  // middle off.
  l.Colunas = 140;
  l.Lpp = print::Oito;
  l.Pitch = print::S17cpp;
  l.Portao = TPortao::Nenhum;
  l.Job = TJob::PorExecucao;
  l.Canal = TCanal::Host;
  l.ConsultaCabecalho = av::NotaLurvane().c_str();
  l.ConsultaItensAvulsa = av::ItensLurvane().c_str();
  l.Numeracao = TNumeracao::TravaSemZeros;
  l.NumeroDaJanela = true;
  l.GravaDigitado = false;
  l.Gravacao = TGravacao::MarcaImpressa;
  l.Guarda = TGuarda::NaoImpressa;
  l.Cabecalho = kCabecalho;
  l.Primeira = kPrimeira;
  l.Rodape = kRodape;
  l.RegrasItens.Produto = novo ? std::span<const TCampo>(kItemNovo) : std::span<const TCampo>(kItem);
  l.Prepara = Prepara;
  l.Corpo = novo ? TGancho([](TContexto& c) { Corpo(c, kItemNovo); })
                 : TGancho([](TContexto& c) { Corpo(c, kItem); });
  l.Fecha = Fecha;
  l.GravaAvulsa = Grava;
  return l;
}

}  // namespace

const TLayout& LayoutAvulsaLurvane() {
  static const TLayout l = Monta(false);
  return l;
}

const TLayout& LayoutAvulsaLurvaneNovo() {
  static const TLayout l = Monta(true);
  return l;
}

}  // namespace impressao

void ImprimeNotaAvulsaLurvane(TF_Nota_Avulsa* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaAvulsa(janela, rd, impressao::LayoutAvulsaLurvane());
}

void ImprimeNotaAvulsaLurvaneNovo(TF_Nota_Avulsa* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaAvulsa(janela, rd, impressao::LayoutAvulsaLurvaneNovo());
}
