// The Brendil standalone-invoice form: 66 lines of 140 columns at 17
// characters per inch, no print dialog, every invoice under key 0 whatever
// its origin, the titles two to a line, fourteen used lines a first sheet and
// thirteen a further one. No number row: the invoice's own number with the
// form control off, else the host window's running number.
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

// Lines 2 to 14 of every sheet, the nature of operation apart.
#define BRENDIL_CABECALHO                                                                 \
  Lit(2, 90, "X"), Val(3, 124, "NUMERO_TEXTO"), Cab(7, 47, "CODIGO_NATUREZA_OPERACAO"),   \
      Cab(10, 2, "RAZAO_SOCIAL_CLIENTE"), Val(10, 90, "DOCUMENTO_BRENDIL"),               \
      Cab(10, 125, "DATA_EMISSAO"), Cab(12, 2, "ENDERECO_CLIENTE"),                       \
      Cab(12, 65, "BAIRRO_CLIENTE"), Cab(12, 104, "CEP_CLIENTE"),                         \
      Cab(12, 125, "DATA_SAIDA").C(1, 10), Cab(14, 2, "CIDADE_CLIENTE"),                  \
      Cab(14, 84, "UF_CLIENTE"), Cab(14, 90, "INSCRICAO_ESTADUAL_CLIENTE"),               \
      Val(14, 126, "HORA")

constexpr TCampo kCabecalho[] = {BRENDIL_CABECALHO};
constexpr TCampo kPrimeira[] = {Cab(7, 2, "DESCRICAO_NATUREZA_OPERACAO").C(25)};
constexpr TCampo kSeguinte[] = {BRENDIL_CABECALHO,
                                Cab(7, 2, "DESCRICAO_NATUREZA_OPERACAO").C(30)};

#undef BRENDIL_CABECALHO

constexpr TCampo kItem[] = {
    Item(1, "CODIGO_PRODUTO").PE(8),
    Item(62, "CODIGO_CLASSIFICACAO"),
    Item(67, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(74, "CODIGO_UNIDADE_MEDIDA"),
    Item(84, "QUANTIDADE").M(",0.00").PE(6),
    Item(95, "VALOR_UNITARIO").M("#,##0.00####").PE(12),
    Item(115, "VALOR_TOTAL_PRODUTO").M(kMoeda).PE(14),
    Item(132, "ALIQUOTA_ICMS").M("0%").PE(5).SeItem(TCondicao::NaoNulo, "ALIQUOTA_ICMS"),
    Item(132, "ALIQUOTA_ICMS").M("##%").PE(5).SeItem(TCondicao::Nulo, "ALIQUOTA_ICMS"),
};

// The eight titles the strip holds, two to a line from line 17.
constexpr TSlotTitulo kTitulos[] = {
    {17, 2, 24, 44}, {17, 70, 89, 108}, {18, 2, 24, 44}, {18, 70, 89, 108},
    {19, 2, 24, 44}, {19, 70, 89, 108}, {20, 2, 24, 44}, {20, 70, 89, 108},
};

constexpr TCampo kContinua[] = {
    Lit(42, 14, "******"),           Lit(42, 40, "******"),  Lit(42, 63, "******"),
    Lit(42, 93, "******"),           Lit(42, 123, "******"), Lit(44, 14, "******"),
    Lit(44, 40, "******"),           Lit(44, 63, "******"),  Lit(44, 93, "******"),
    Lit(44, 123, "******"),          Lit(47, 6, "****************"),
    Lit(47, 82, "***"),              Lit(47, 87, "********"), Lit(47, 102, "***"),
    Lit(47, 114, "********"),        Lit(49, 6, "****************"),
    Lit(49, 65, "****************"), Lit(49, 102, "***"),    Lit(49, 114, "*********"),
    Lit(51, 6, "***"),               Lit(51, 28, "*****"),   Lit(51, 103, "*******"),
    Lit(51, 127, "*******"),         Val(63, 124, "NUMERO_TEXTO"),
};

constexpr TCampo kRodape[] = {
    Cab(42, 10, "BASE_ICMS").M(kMoeda).PE(15),
    Cab(42, 35, "IMPOSTO_ICMS").M(kMoeda).PE(15),
    Lit(42, 72, "0,00"),
    Lit(42, 99, "0,00"),
    Cab(42, 114, "TOTAL_PRODUTOS").M(kMoeda).PE(21),
    Cab(44, 10, "FRETE").M(kMoeda).PE(15),
    Lit(44, 72, "0,00"),
    Cab(44, 91, "VALOR_IPI").M(kMoeda).PE(12),
    Cab(44, 114, "VALOR_TOTAL").M(kMoeda).PE(21),
    Cab(47, 2, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(47, 81, "TIPO_FRETE"),
    Cab(47, 85, "PLACA_VEICULO"),
    Cab(47, 107, "CGC_TRANSPORTADORA"),
    Cab(49, 2, "ENDERECO_TRANSPORTADORA"),
    Cab(49, 64, "CIDADE_TRANSPORTADORA"),
    Cab(49, 101, "UF_TRANSPORTADORA"),
    Cab(49, 107, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(51, 4, "QUANTIDADE_VOLUMES"),
    Cab(51, 21, "ESPECIE_VOLUMES"),
    Cab(51, 103, "PESO_BRUTO").M(kPeso).PE(9),
    Cab(51, 126, "PESO_LIQUIDO").M(kPeso).PE(9),
    Val(63, 124, "NUMERO_TEXTO"),
};

void Prepara(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  auto& v = ctx.Valores;
  // The document by the client's person type, cut by position.
  const std::string d = cab.Texto("CGC_CLIENTE");
  v["DOCUMENTO_BRENDIL"] =
      cab.Texto("TIPO_PESSOA") == "J"
          ? Trecho(d, 1, 2) + "." + Trecho(d, 3, 3) + "." + Trecho(d, 6, 3) + "/" +
                Trecho(d, 9, 4) + "-" + Trecho(d, 13, 2)
          : Trecho(d, 1, 3) + "." + Trecho(d, 4, 3) + "." + Trecho(d, 7, 3) + "-" +
                Trecho(d, 10, 2);
  v["HORA"] = Escalar(ctx, "SELECT TO_CHAR(SYSDATE, 'HH24:MI:SS') FROM DUAL");
}

void Corpo(TContexto& ctx) {
  TFolhasObservacoes f;
  f.Itens = kItem;
  f.LinhaInicial = 21;
  f.LinhaSeguinte = 20;
  f.ColunaATransportar = 28;
  f.ColunaDeTransporte = 10;
  f.ColunaTexto = 10;
  f.LarguraDescricao = 50;
  f.PecasDescricao = 4;
  f.ColunaObservacao = 7;
  f.Continua = kContinua;
  f.Seguinte = kSeguinte;
  CorpoFolhasObservacoes(ctx, f);
}

void Fecha(TContexto& ctx) {
  auto pecas = Pecas(TextoEmUmaLinha(ctx.Cabecalho.Texto("OBSERVACOES_CORPO")), 90, 4);
  for (size_t k = 0; k < pecas.size(); ++k) ctx.Imp(36 + static_cast<int>(k), 7, pecas[k]);
}

// Printed; with the host window's number that number and series 'U'. Only
// while no other workstation printed the invoice.
void Grava(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  bool digitado = ctx.Valor("DIGITADO") == "S";
  data::TQuery q(ctx.Db);
  q.SetSQLText(av::MarcaSituacao(digitado));
  q.ParamByName("sequencial_nota_saida")->SetValue(cab.Valor("SEQUENCIAL_NOTA_SAIDA"));
  if (digitado) q.ParamByName("nota")->SetValue(rtl::Variant(std::llround(ctx.Numero)));
  q.ExecSQL();
  if (q.RowsAffected() == 0)
    throw ImpressaEmOutraEstacao(cab);
}

TLayout Monta() {
  TLayout l;
  l.Nome = "Brendil (nota avulsa)";
  l.Linhas = 66;
  l.Colunas = 140;
  l.Lpp = print::Seis;
  l.Pitch = print::S17cpp;
  l.Portao = TPortao::Nenhum;
  l.Job = TJob::PorExecucao;
  l.Canal = TCanal::Host;
  l.ConsultaCabecalho = av::NotaBrendil().c_str();
  l.ConsultaItensAvulsa = av::ItensBrendil().c_str();
  l.Numeracao = TNumeracao::ProprioNumero;
  l.NumeroDaJanela = true;
  l.SemTabelaNumeros = true;
  l.Gravacao = TGravacao::MarcaImpressa;
  l.Guarda = TGuarda::NaoImpressa;
  l.Cabecalho = kCabecalho;
  l.Primeira = kPrimeira;
  l.Rodape = kRodape;
  l.Titulos.Slots = kTitulos;
  l.Titulos.MascaraValor = kMoeda;
  l.Titulos.LarguraValor = 21;
  l.Titulos.AjusteValor = TAjuste::PreencheEsquerda;
  l.RegrasItens.Produto = kItem;
  l.Prepara = Prepara;
  l.Corpo = Corpo;
  l.Fecha = Fecha;
  l.GravaAvulsa = Grava;
  return l;
}

}  // namespace

const TLayout& LayoutAvulsaBrendil() {
  static const TLayout l = Monta();
  return l;
}

}  // namespace impressao

void ImprimeNotaAvulsaBrendil(TF_Nota_Avulsa* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaAvulsa(janela, rd, impressao::LayoutAvulsaBrendil());
}
