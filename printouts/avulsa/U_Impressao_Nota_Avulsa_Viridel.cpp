// The Viridel standalone-invoice form: 66 lines of 160 columns at 20
// characters per inch after the host window's print dialog and the printer's
// set-up, the invoice's own number, weights for goods sold by the kilogram,
// the body observation among the items, seventeen item-area lines a first
// sheet and sixteen a further one, the stub on every sheet.
#include "frame/routines/Rotinas.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/ConsultasNotaAvulsa.h"
#include "printouts/NotaAvulsa.h"

namespace impressao {

namespace {

namespace av = consultas::avulsa;

constexpr const char* kMoeda = "###,###,##0.00";
constexpr TFonte C12 = print::comp12;
constexpr int kLinhas = 17;
constexpr int kLinhaICMS = 37, kLinhasICMS = 5;  // the ICMS-group texts' own lines
constexpr int kLinhaResumo = 54, kLinhaClassificacao = 59;

constexpr TCampo kCabecalho[] = {
    Lit(3, 103, "XX").F(C12),
    Val(3, 144, "NUMERO").F(C12),
    Cab(8, 1, "DESCRICAO_NATUREZA_OPERACAO").C(40),
    Val(8, 56, "CFOP"),
    Cab(11, 1, "NOME_CLIENTE"),
    Val(11, 104, "DOCUMENTO_E"),
    Cab(11, 146, "DATA_EMISSAO"),
    Cab(13, 1, "ENDERECO_CLIENTE"),
    Cab(13, 80, "BAIRRO_CLIENTE"),
    Cab(13, 124, "CEP_CLIENTE"),
    Cab(13, 146, "DATA_SAIDA"),
    Cab(15, 1, "CIDADE_CLIENTE"),
    Cab(15, 66, "FONE_CLIENTE"),
    Cab(15, 97, "UF_CLIENTE"),
    Val(15, 106, "INSCRICAO_E"),
};

// Goods sold by the kilogram show their count beside the description and
// their weight in the quantity column.
constexpr TCampo kItem[] = {
    Item(2, "CODIGO_PRODUTO").D(7),
    Item(58, "QUANTIDADE").M("00#.###").D(7).SeItem(TCondicao::Igual, "CODIGO_UNIDADE_MEDIDA", "KG"),
    Item(70, "CODIGO_CLASSIFICACAO").C(4),
    Item(77, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(85, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(91, "PESO").M("#,###,###.000").D(12).SeItem(TCondicao::Igual, "CODIGO_UNIDADE_MEDIDA", "KG"),
    Item(94, "QUANTIDADE_OUTRA").M("00#.###").D(7).SeItem(TCondicao::NaoNulo, "QUANTIDADE_OUTRA"),
    Item(106, "VALOR_UNITARIO").M("###,###,##0.0000").D(10),
    Item(126, "VALOR_TOTAL").M(kMoeda).D(10),
    Item(140, "ICMS").M("#0.0"),
    Item(146, "IPI").M("#0.0"),
    Item(150, "IPI_VALOR").M(kMoeda).D(8),
};

#define VIRIDEL_CANHOTO                                                        \
  Val(63, 40, "CLIENTE_CANHOTO"), Val(63, 105, "TOTAL_CANHOTO"),               \
      Val(63, 144, "NUMERO").F(print::expandido)

constexpr TCampo kContinua[] = {
    Lit(42, 12, "******"), Lit(42, 44, "******"), Lit(42, 80, "******"),
    Lit(42, 110, "******"), Lit(42, 138, "******"), Lit(44, 12, "******"),
    Lit(44, 44, "******"), Lit(44, 80, "******"), Lit(44, 110, "******"),
    Lit(44, 138, "******"), Lit(47, 2, "****************"), Lit(47, 94, "**"),
    Lit(47, 102, "********"), Lit(47, 128, "********"), Lit(49, 2, "****************"),
    Lit(49, 82, "****************"), Lit(49, 120, "***"), Lit(49, 128, "*********"),
    Lit(51, 5, "***"), Lit(51, 20, "*****"), Lit(51, 116, "*******"),
    Lit(51, 142, "*******"), VIRIDEL_CANHOTO,
};

constexpr TCampo kRodape[] = {
    Cab(42, 12, "BASE_ICMS").M(kMoeda),
    Cab(42, 44, "IMPOSTO_ICMS").M(kMoeda),
    Lit(42, 80, "0,00"),
    Lit(42, 110, "0,00"),
    Cab(42, 138, "TOTAL_PRODUTOS").M(kMoeda),
    Cab(44, 12, "FRETE").M(kMoeda),
    Lit(44, 44, "0,00"),
    Cab(44, 80, "DESPESAS_ACESSORIAS").M(kMoeda),
    Cab(44, 110, "VALOR_TOTAL_IPI").M(kMoeda),
    Cab(44, 138, "VALOR_TOTAL").M(kMoeda),
    Cab(47, 1, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(47, 94, "TIPO_FRETE"),
    Cab(47, 102, "PLACA_VEICULO").F(C12),
    Val(47, 128, "CGC_TRANSPORTADORA"),
    Cab(49, 1, "ENDERECO_TRANSPORTADORA"),
    Cab(49, 82, "CIDADE_TRANSPORTADORA"),
    Cab(49, 120, "UF_TRANSPORTADORA"),
    Cab(49, 128, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(51, 5, "QUANTIDADE_VOLUMES"),
    Cab(51, 20, "ESPECIE_VOLUMES"),
    Cab(51, 116, "PESO_BRUTO").M("###.000"),
    Cab(51, 142, "PESO_LIQUIDO").M("###.000"),
    VIRIDEL_CANHOTO,
};

#undef VIRIDEL_CANHOTO

// The ICMS-group texts in pieces of 152, three at most each.
std::vector<std::string> PecasICMS(const TContexto& ctx) {
  std::vector<std::string> pecas;
  if (!ctx.Observacoes) return pecas;
  for (const std::string& o : *ctx.Observacoes)
    for (const std::string& p : Pecas(TextoEmUmaLinha(o), 152, 3)) pecas.push_back(p);
  return pecas;
}

// The additional data without accents: one line up to 78 characters, else
// pieces of 79, five at most.
std::vector<std::string> PecasAdicionais(const TRegistro& cab) {
  if (cab.Nulo("OBSERVACOES_ADICIONAIS")) return {};
  std::string t = TextoEmUmaLinha(RemoveAcentos(cab.Texto("OBSERVACOES_ADICIONAIS")));
  if (rtl::Length(t) <= 78) return {t};
  return Pecas(t, 79, 5);
}

int LinhasResumo(TContexto& ctx) {
  return static_cast<int>(Linhas(ctx, av::Resumo(), "SEQUENCIAL_NOTA_SAIDA",
                                 ctx.Cabecalho.Valor("SEQUENCIAL_NOTA_SAIDA"))
                              .size());
}

// The first line of the additional data below the summary.
int LinhaAdicionais(int linhasResumo) {
  return linhasResumo > 0 ? kLinhaResumo + linhasResumo + 1 : kLinhaResumo;
}

void Prepara(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  auto& v = ctx.Valores;
  v["CLIENTE_CANHOTO"] = Trecho(cab.Texto("NOME_CLIENTE"), 1, 60);
  v["TOTAL_CANHOTO"] = "Valor Total: " + rtl::FormatFloat(kMoeda, cab.Numero("VALOR_TOTAL"));
  v["CGC_TRANSPORTADORA"] = DocumentoTransportadora(cab);
  for (TRegistro& item : ctx.Itens)
    if (item.Texto("CODIGO_UNIDADE_MEDIDA") != "KG" && item.Numero("QUANTIDADE") != 0)
      item.Define("QUANTIDADE_OUTRA", item.Valor("QUANTIDADE"));
}

// One line of the item area: an item's fields and the first piece of its
// description, or a piece of text at its column.
struct TLinhaArea {
  const TRegistro* Item = nullptr;
  std::string Texto;
  int Coluna = 1;
};

// The item area: every line counted, the running total carried over to a
// further sheet, the body observation's lines (split at its line breaks)
// after the items, and the ICMS-group texts and additional data that do not
// fit their own lines below it.
void Corpo(TContexto& ctx) {
  const TLayout& lay = *ctx.Layout;
  const TRegistro& cab = ctx.Cabecalho;
  std::vector<TLinhaArea> linhas;
  for (const TRegistro& item : ctx.Itens) {
    auto pecas = Pecas(TextoEmUmaLinha(RemoveAcentos(item.Texto("DESCRICAO"))), 40, 5);
    linhas.push_back({&item, pecas.empty() ? std::string() : pecas[0], 14});
    for (size_t k = 1; k < pecas.size(); ++k) linhas.push_back({nullptr, pecas[k], 14});
  }
  std::string corpo = cab.Texto("OBSERVACOES_CORPO");
  for (int de : {1, 131, 261}) {
    std::string pendente;
    for (char c : Trecho(corpo, de, 130)) {
      if (c == '\r') {
        if (!pendente.empty()) linhas.push_back({nullptr, pendente, 1});
        pendente.clear();
      } else if (c != '\n') {
        pendente += c;
      }
    }
    if (!pendente.empty()) linhas.push_back({nullptr, pendente, 1});
  }
  auto icms = PecasICMS(ctx);
  if (static_cast<int>(icms.size()) > kLinhasICMS) {
    for (const std::string& p : icms) linhas.push_back({nullptr, p, 1});
    ctx.Valores["ICMS_NA_AREA"] = "S";
  }
  auto adicionais = PecasAdicionais(cab);
  if (LinhaAdicionais(LinhasResumo(ctx)) + static_cast<int>(adicionais.size()) >
      kLinhaClassificacao) {
    for (const std::string& p : adicionais) linhas.push_back({nullptr, p, 1});
    ctx.Valores["ADICIONAIS_NA_AREA"] = "S";
  }

  const double total = static_cast<double>(linhas.size());
  int linha = 18, usadas = 0, reserva = 0;
  double levado = 0;
  bool transporta = false;
  auto verifica = [&] {
    if (usadas >= kLinhas - reserva && total > kLinhas) {
      transporta = true;
      ++linha;
      ctx.Imp(linha, 28, "A TRANSPORTAR....    " + rtl::FormatFloat("##,###,##0.00", levado));
      ColocaCampos(ctx, kContinua);
      ctx.Rd->Novapagina();
      ColocaCampos(ctx, lay.Cabecalho);
      linha = 18;
      usadas = 0;
    }
    ++linha;
    if (transporta && levado > 0) {
      ctx.Imp(linha, 10, "DE TRANSPORTE .....  " + rtl::FormatFloat("###,###,##0.00", levado));
      reserva = 1;
      transporta = false;
      ++linha;
    }
  };
  for (const TLinhaArea& l : linhas) {
    verifica();
    ++usadas;
    if (l.Item) {
      ColocaCampos(ctx, l.Item, kItem, linha);
      levado += l.Item->Numero("VALOR_TOTAL");
    }
    ctx.Imp(linha, l.Coluna, l.Texto);
  }
}

void Fecha(TContexto& ctx) {
  const TRegistro& cab = ctx.Cabecalho;
  if (ctx.Valor("ICMS_NA_AREA") != "S") {
    int linha = kLinhaICMS;
    for (const std::string& p : PecasICMS(ctx)) ctx.Imp(linha++, 1, p);
  }
  int resumo = ResumoIcms(ctx, kLinhaResumo, {2, 11, 24, 22, 49, 66});
  if (resumo > kLinhaResumo)
    ctx.Imp(kLinhaResumo, 2, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
  if (ctx.Valor("ADICIONAIS_NA_AREA") != "S") {
    int linha = LinhaAdicionais(resumo - kLinhaResumo);
    for (const std::string& p : PecasAdicionais(cab)) ctx.Imp(linha++, 1, p);
  }
  ClassificacoesAvulsas(ctx, kLinhaClassificacao, 1);
}

TLayout Monta() {
  TLayout l;
  l.Nome = "Viridel (nota avulsa)";
  l.Linhas = 66;
  l.Colunas = 160;
  l.Lpp = print::Seis;
  l.Pitch = print::S20cpp;
  l.Portao = TPortao::DialogoImpressao;
  l.DialogoESetup = true;
  l.Job = TJob::PorExecucao;
  l.Canal = TCanal::Host;
  l.ConsultaCabecalho = av::NotaViridel().c_str();
  l.Numeracao = TNumeracao::ProprioNumero;
  l.Gravacao = TGravacao::MarcaImpressa;
  l.Guarda = TGuarda::NaoImpressa;
  l.Cabecalho = kCabecalho;
  l.Rodape = kRodape;
  l.RegrasItens.Produto = kItem;
  l.Prepara = Prepara;
  l.Corpo = Corpo;
  l.Fecha = Fecha;
  return l;
}

}  // namespace

const TLayout& LayoutAvulsaViridel() {
  static const TLayout l = Monta();
  return l;
}

}  // namespace impressao

void ImprimeNotaAvulsaViridel(TF_Nota_Avulsa* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaAvulsa(janela, rd, impressao::LayoutAvulsaViridel());
}
