// Marvex's three standalone-invoice forms, one run: 66 lines of 166 columns
// at 20 characters per inch after the host window's print dialog, the
// invoice's own number, the item rows carried over from sheet to sheet. The
// Marvex form hands a selection of company 6 to the Quimica form (which has
// no export and prints the due dates); MarvexCP stands lower on the sheet.
#include "frame/routines/Rotinas.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/ConsultasNotaAvulsa.h"
#include "printouts/NotaAvulsa.h"

namespace impressao {

namespace {

namespace av = consultas::avulsa;

constexpr const char* kMoeda = "###,###,##0.00";
constexpr TFonte C12 = print::comp12;
constexpr TFonte EXP = print::expandido;

// Where a form's closing blocks differ.
struct TFechoMarvex {
  int linhaObservacoes;   // 0: below the items while they end above line 23, else 35
  int linhaCorpo, colunaCorpo;
  int linhaResumo, colunaResumo;  // the summary's title; its rows below it
  int linhaAposResumo;            // where the additional data go after a summary
  int linhaClassificacao, colunaClassificacao;
  bool vencimentos;
};

// ----------------------------------------------------------------- Marvex

constexpr TCampo kCabecalhoMarvex[] = {
    Lit(4, 106, "XX").F(C12),
    Val(4, 144, "NUMERO").F(C12),
    Cab(9, 2, "DESCRICAO_NATUREZA_OPERACAO").C(40),
    Val(9, 49, "CFOP"),
    Cab(12, 2, "NOME_CLIENTE"),
    Val(12, 104, "DOCUMENTO_E"),
    Cab(12, 148, "DATA_EMISSAO"),
    Cab(14, 4, "ENDERECO_CLIENTE"),
    Cab(14, 90, "BAIRRO_CLIENTE"),
    Cab(14, 124, "CEP_CLIENTE"),
    Cab(14, 148, "DATA_SAIDA"),
    Cab(16, 4, "CIDADE_CLIENTE"),
    Cab(16, 66, "FONE_CLIENTE"),
    Cab(16, 95, "UF_CLIENTE"),
    Val(16, 106, "INSCRICAO_E"),
};

constexpr TCampo kItemMarvex[] = {
    Item(2, "CODIGO_PRODUTO").D(7),
    Item(58, "PESO").M("#####.00").D(6),
    Item(70, "CODIGO_CLASSIFICACAO").C(4),
    Item(75, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(81, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(87, "QUANTIDADE").M("00#.###").D(7),
    Item(100, "VALOR_UNITARIO").M("###,###,##0.0000").D(10),
    Item(120, "VALOR_TOTAL").M(kMoeda).D(10),
    Item(136, "ICMS").M("#0.0"),
    Item(142, "IPI").M("#0.0"),
    Item(150, "IPI_VALOR").M(kMoeda).D(8),
};

constexpr TCampo kTextoMarvex[] = {Item(2, "CODIGO_PRODUTO").D(7)};

constexpr TCampo kContinuaMarvex[] = {
    Lit(39, 12, "******"), Lit(39, 44, "******"), Lit(39, 80, "******"),
    Lit(39, 110, "******"), Lit(39, 138, "******"), Lit(41, 12, "******"),
    Lit(41, 44, "******"), Lit(41, 80, "******"), Lit(41, 110, "******"),
    Lit(41, 138, "******"), Lit(44, 2, "****************"), Lit(44, 98, "**"),
    Lit(44, 102, "********"), Lit(44, 128, "********"), Lit(46, 2, "****************"),
    Lit(46, 82, "****************"), Lit(46, 120, "***"), Lit(46, 128, "*********"),
    Lit(48, 12, "***"), Lit(48, 20, "*****"), Lit(48, 116, "*******"),
    Lit(48, 142, "*******"), Val(62, 142, "NUMERO").F(EXP),
};

constexpr TCampo kRodapeMarvex[] = {
    Cab(39, 12, "BASE_ICMS").M(kMoeda),
    Cab(39, 44, "IMPOSTO_ICMS").M(kMoeda),
    Lit(39, 80, "0,00"),
    Lit(39, 110, "0,00"),
    Cab(39, 138, "TOTAL_PRODUTOS").M(kMoeda),
    Cab(41, 12, "FRETE").M(kMoeda),
    Lit(41, 44, "0,00"),
    Cab(41, 80, "DESPESAS_ACESSORIAS").M(kMoeda),
    Cab(41, 110, "VALOR_TOTAL_IPI").M(kMoeda),
    Cab(41, 138, "VALOR_TOTAL").M(kMoeda),
    Cab(44, 2, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(44, 98, "TIPO_FRETE"),
    Cab(44, 102, "PLACA_VEICULO").F(C12),
    Cab(44, 128, "CGC_TRANSPORTADORA"),
    Cab(46, 2, "ENDERECO_TRANSPORTADORA"),
    Cab(46, 82, "CIDADE_TRANSPORTADORA"),
    Cab(46, 120, "UF_TRANSPORTADORA"),
    Cab(46, 128, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(48, 12, "QUANTIDADE_VOLUMES"),
    Cab(48, 20, "ESPECIE_VOLUMES"),
    Cab(48, 116, "PESO_BRUTO").M("###.000"),
    Cab(48, 142, "PESO_LIQUIDO").M("###.000"),
    Val(61, 30, "CLIENTE_CANHOTO"),
    Val(61, 95, "TOTAL_CANHOTO"),
    Val(62, 142, "NUMERO").F(EXP),
};

// ---------------------------------------------------------------- Quimica

constexpr TCampo kCabecalhoQuimica[] = {
    Lit(4, 108, "XX").F(C12),
    Val(4, 144, "NUMERO").F(C12),
    Cab(9, 5, "DESCRICAO_NATUREZA_OPERACAO").C(40),
    Val(9, 50, "CFOP"),
    Cab(12, 5, "NOME_CLIENTE"),
    Val(12, 105, "DOCUMENTO_E"),
    Cab(12, 148, "DATA_EMISSAO"),
    Cab(14, 5, "ENDERECO_CLIENTE"),
    Cab(14, 90, "BAIRRO_CLIENTE"),
    Cab(14, 124, "CEP_CLIENTE"),
    Cab(14, 148, "DATA_SAIDA"),
    Cab(16, 5, "CIDADE_CLIENTE"),
    Cab(16, 66, "FONE_CLIENTE"),
    Cab(16, 96, "UF_CLIENTE"),
    Val(16, 106, "INSCRICAO_E"),
};

constexpr TCampo kItemQuimica[] = {
    Item(6, "CODIGO_PRODUTO").D(7),
    Item(63, "CODIGO_CLASSIFICACAO").C(4),
    Item(67, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(75, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(82, "QUANTIDADE").M("00#.###").D(7),
    Item(97, "VALOR_UNITARIO").M("###,###,##0.0000").D(10),
    Item(112, "VALOR_TOTAL").M(kMoeda).D(10),
    Item(135, "ICMS").M("#0"),
    Item(142, "IPI").M("#0"),
    Item(150, "IPI_VALOR").M(kMoeda),
};

constexpr TCampo kContinuaQuimica[] = {
    Lit(39, 12, "******"), Lit(39, 44, "******"), Lit(39, 80, "******"),
    Lit(39, 110, "******"), Lit(39, 138, "******"), Lit(41, 12, "******"),
    Lit(41, 44, "******"), Lit(41, 80, "******"), Lit(41, 110, "******"),
    Lit(41, 138, "******"), Lit(44, 4, "****************"), Lit(44, 100, "**"),
    Lit(44, 104, "********"), Lit(44, 128, "********"), Lit(46, 4, "****************"),
    Lit(46, 84, "****************"), Lit(46, 122, "***"), Lit(46, 128, "*********"),
    Lit(48, 12, "***"), Lit(48, 22, "*****"), Lit(48, 118, "*******"),
    Lit(48, 144, "*******"), Val(62, 142, "NUMERO").F(EXP),
};

constexpr TCampo kRodapeQuimica[] = {
    Cab(39, 12, "BASE_ICMS").M(kMoeda),
    Cab(39, 44, "IMPOSTO_ICMS").M(kMoeda),
    Lit(39, 80, "0,00"),
    Lit(39, 110, "0,00"),
    Cab(39, 138, "TOTAL_PRODUTOS").M(kMoeda),
    Cab(41, 12, "FRETE").M(kMoeda),
    Lit(41, 44, "0,00"),
    Cab(41, 80, "DESPESAS_ACESSORIAS").M(kMoeda),
    Cab(41, 110, "VALOR_TOTAL_IPI").M(kMoeda),
    Cab(41, 138, "VALOR_TOTAL").M(kMoeda),
    Cab(44, 4, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(44, 100, "TIPO_FRETE"),
    Cab(44, 104, "PLACA_VEICULO").F(C12),
    Cab(44, 128, "CGC_TRANSPORTADORA"),
    Cab(46, 4, "ENDERECO_TRANSPORTADORA"),
    Cab(46, 84, "CIDADE_TRANSPORTADORA"),
    Cab(46, 122, "UF_TRANSPORTADORA"),
    Cab(46, 128, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(48, 12, "QUANTIDADE_VOLUMES"),
    Cab(48, 22, "ESPECIE_VOLUMES"),
    Cab(48, 118, "PESO_BRUTO").M("###.000"),
    Cab(48, 144, "PESO_LIQUIDO").M("###.000"),
    Val(56, 5, "VENCIMENTOS").C(60),
    Val(62, 31, "CLIENTE_CANHOTO"),
    Val(62, 96, "TOTAL_CANHOTO"),
    Val(62, 142, "NUMERO").F(EXP),
};

// --------------------------------------------------------------- MarvexCP

#define MARVEXCP_CABECALHO                                                                 \
  Val(4, 144, "NUMERO").F(C12), Lit(8, 102, "XX").F(C12),                                  \
      Cab(14, 2, "DESCRICAO_NATUREZA_OPERACAO").C(40), Val(14, 49, "CFOP"),                \
      Cab(17, 2, "NOME_CLIENTE"), Val(17, 104, "DOCUMENTO_E"), Cab(17, 148, "DATA_EMISSAO"), \
      Cab(19, 4, "ENDERECO_CLIENTE"), Cab(19, 124, "CEP_CLIENTE"),                         \
      Cab(19, 148, "DATA_SAIDA"), Cab(21, 4, "CIDADE_CLIENTE"), Cab(21, 66, "FONE_CLIENTE"), \
      Cab(21, 95, "UF_CLIENTE"), Val(21, 106, "INSCRICAO_E")

constexpr TCampo kCabecalhoCP[] = {MARVEXCP_CABECALHO};
// The district stands further left on the first sheet than on the others.
constexpr TCampo kPrimeiraCP[] = {Cab(19, 79, "BAIRRO_CLIENTE")};
constexpr TCampo kSeguinteCP[] = {Cab(19, 90, "BAIRRO_CLIENTE")};

#undef MARVEXCP_CABECALHO

constexpr TCampo kItemCP[] = {
    Item(2, "CODIGO_PRODUTO").D(7),
    Item(72, "PESO").M("#####.00").D(6),
    Item(83, "CODIGO_CLASSIFICACAO").C(4),
    Item(88, "CODIGO_SITUACAO_TRIBUTARIA"),
    Item(94, "CODIGO_UNIDADE_MEDIDA").C(3),
    Item(99, "QUANTIDADE").M("00#.###").D(7),
    Item(119, "VALOR_UNITARIO").M("###,###,##0.0000").D(10),
    Item(145, "VALOR_TOTAL").M(kMoeda).D(10),
    Item(156, "ICMS").M("#0.0"),
};

constexpr TCampo kContinuaCP[] = {
    Lit(42, 12, "******"), Lit(42, 44, "******"), Lit(42, 80, "******"),
    Lit(42, 110, "******"), Lit(42, 138, "******"), Lit(44, 12, "******"),
    Lit(44, 44, "******"), Lit(44, 80, "******"), Lit(44, 110, "******"),
    Lit(44, 138, "******"), Lit(47, 2, "****************"), Lit(47, 98, "**"),
    Lit(47, 102, "********"), Lit(47, 128, "********"), Lit(49, 2, "****************"),
    Lit(49, 82, "****************"), Lit(49, 120, "***"), Lit(49, 128, "*********"),
    Lit(51, 12, "***"), Lit(51, 20, "*****"), Lit(51, 116, "*******"),
    Lit(51, 142, "*******"), Val(63, 144, "NUMERO").F(EXP),
};

constexpr TCampo kRodapeCP[] = {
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
    Cab(47, 2, "RAZAO_SOCIAL_TRANSPORTADORA"),
    Cab(47, 98, "TIPO_FRETE"),
    Cab(47, 102, "PLACA_VEICULO").F(C12),
    Cab(47, 128, "CGC_TRANSPORTADORA"),
    Cab(49, 2, "ENDERECO_TRANSPORTADORA"),
    Cab(49, 82, "CIDADE_TRANSPORTADORA"),
    Cab(49, 120, "UF_TRANSPORTADORA"),
    Cab(49, 128, "INSCRICAO_ESTADUAL_TRANSP"),
    Cab(51, 12, "QUANTIDADE_VOLUMES"),
    Cab(51, 20, "ESPECIE_VOLUMES"),
    Cab(51, 116, "PESO_BRUTO").M("###.000"),
    Cab(51, 142, "PESO_LIQUIDO").M("###.000"),
    Val(63, 144, "NUMERO").F(EXP),
    Val(64, 30, "CLIENTE_CANHOTO"),
    Val(64, 95, "TOTAL_CANHOTO"),
};

// ------------------------------------------------------------- the run

void Prepara(TContexto& ctx, bool vencimentos) {
  const TRegistro& cab = ctx.Cabecalho;
  auto& v = ctx.Valores;
  v["CLIENTE_CANHOTO"] = Trecho("Cliente: " + cab.Texto("NOME_CLIENTE"), 1, 60);
  v["TOTAL_CANHOTO"] = "Valor Total: " + rtl::FormatFloat(kMoeda, cab.Numero("VALOR_TOTAL"));
  if (!vencimentos) return;
  // Every due date of the invoice, in date order.
  data::TQuery q(ctx.Db);
  q.SetSQLText(av::VencimentosQuimica());
  q.ParamByName("sequencial_nota_saida")->SetValue(cab.Valor("SEQUENCIAL_NOTA_SAIDA"));
  q.ParamByName("codigo_empresa")->SetValue(cab.Valor("CODIGO_EMPRESA"));
  q.Open();
  std::string datas;
  for (q.First(); !q.Eof(); q.Next())
    datas += (datas.empty() ? "" : " / ") + q.Fields()[0]->AsString();
  v["VENCIMENTOS"] = "Data Vencimento: " + datas;
}

// A full row is a product with a quantity and a description of at most 200
// characters; any other is a line of text.
bool LinhaDeTexto(const TRegistro& item, const std::string& descricao) {
  return item.Numero("QUANTIDADE") == 0 || item.Texto("TIPO") != "P" ||
         rtl::Length(descricao) > 200;
}

void Fecha(TContexto& ctx, const TFechoMarvex& f) {
  const TRegistro& cab = ctx.Cabecalho;
  // The ICMS-group observations, three lines of 139, 159 and 152 at most.
  int linha = f.linhaObservacoes ? f.linhaObservacoes : (ctx.Linha < 23 ? ctx.Linha + 1 : 35);
  if (ctx.Observacoes)
    for (const std::string& o : *ctx.Observacoes) {
      std::string t = TextoEmUmaLinha(o);
      for (auto [de, n] : {std::pair{1, 139}, std::pair{140, 159}, std::pair{299, 152}}) {
        std::string parte = Trecho(t, de, n);
        if (parte.empty()) continue;
        ctx.Imp(linha++, 6, parte);
      }
    }
  std::string corpo = TextoEmUmaLinha(cab.Texto("OBSERVACOES_CORPO"));
  ctx.Imp(f.linhaCorpo, f.colunaCorpo, Trecho(corpo, 1, 150));
  ctx.Imp(f.linhaCorpo + 1, f.colunaCorpo, Trecho(corpo, 151, 150));
  // The taxation summary under its title; the additional data below it.
  linha = f.linhaResumo;
  if (ResumoIcms(ctx, f.linhaResumo, {2, 11, 24, 22, 49, 66}) > f.linhaResumo) {
    ctx.Imp(f.linhaResumo, f.colunaResumo,
            "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
    linha = f.linhaAposResumo;
  }
  if (!cab.Nulo("OBSERVACOES_ADICIONAIS")) {
    std::string t = TextoEmUmaLinha(cab.Texto("OBSERVACOES_ADICIONAIS"));
    auto pecas = Pecas(t, 70, 7);
    for (size_t k = 0; k < pecas.size(); ++k) {
      // the last three pieces only while they stay above the classifications
      if (k >= 4 && linha - 1 >= 57) break;
      ctx.Imp(linha++, f.colunaResumo, pecas[k]);
    }
  }
  ClassificacoesAvulsas(ctx, f.linhaClassificacao, f.colunaClassificacao);
}

struct TFormaMarvex {
  int linhas, primeira, reinicio;
  int descricao, pecas;  // the description's column and lines of a full row
  std::span<const TCampo> itens, texto, continua, seguinte;
};

void Corpo(TContexto& ctx, const TFormaMarvex& m) {
  TFolhasContadas f;
  f.Itens = m.itens;
  f.Linhas = m.linhas;
  f.LinhaInicial = m.primeira;
  f.LinhaSeguinte = m.reinicio;
  f.ColunaDescricao = m.descricao;
  f.LarguraDescricao = 40;
  f.PecasDescricao = m.pecas;
  f.Continua = m.continua;
  f.Seguinte = m.seguinte;
  f.QuebraSemOrcamento = true;
  if (!m.texto.empty()) {
    f.Texto = LinhaDeTexto;
    f.TextoCampos = m.texto;
    f.LarguraTexto = 140;
    f.PecasTexto = 10;
  }
  CorpoFolhasContadas(ctx, f);
}

TLayout Base(const char* nome) {
  TLayout l;
  l.Nome = nome;
  l.Linhas = 66;
  l.Colunas = 166;
  l.Lpp = print::Seis;
  l.Pitch = print::S20cpp;
  l.Portao = TPortao::DialogoImpressao;
  l.Job = TJob::PorExecucao;
  l.Canal = TCanal::Host;
  l.ConsultaItensAvulsa = av::ItensMarvex().c_str();
  l.Numeracao = TNumeracao::ProprioNumero;
  l.Gravacao = TGravacao::MarcaImpressa;
  l.Guarda = TGuarda::NaoImpressa;
  return l;
}

const TLayout* Quimica(long long empresa) {
  return empresa == 6 ? &LayoutAvulsaMarvexQuimica() : nullptr;
}

TLayout MontaMarvex() {
  TLayout l = Base("Marvex (nota avulsa)");
  l.DialogoESetup = true;
  l.Plantas = Quimica;
  l.Cabecalho = kCabecalhoMarvex;
  l.Rodape = kRodapeMarvex;
  l.RegrasItens.Produto = kItemMarvex;
  l.Prepara = [](TContexto& c) { Prepara(c, false); };
  l.Corpo = [](TContexto& c) {
    Corpo(c, {12, 20, 20, 12, 5, kItemMarvex, kTextoMarvex, kContinuaMarvex, {}});
  };
  l.Fecha = [](TContexto& c) { Fecha(c, {32, 35, 2, 50, 2, 53, 57, 2, false}); };
  return l;
}

TLayout MontaQuimica() {
  TLayout l = Base("Marvex Quimica (nota avulsa)");
  l.ConsultaObservacoesAvulsa = av::ObservacoesQuimica().c_str();
  l.Cabecalho = kCabecalhoQuimica;
  l.Rodape = kRodapeQuimica;
  l.RegrasItens.Produto = kItemQuimica;
  l.Prepara = [](TContexto& c) { Prepara(c, true); };
  l.Corpo = [](TContexto& c) {
    Corpo(c, {13, 20, 19, 22, 5, kItemQuimica, {}, kContinuaQuimica, {}});
  };
  l.Fecha = [](TContexto& c) { Fecha(c, {0, 35, 4, 51, 3, 54, 57, 3, true}); };
  return l;
}

TLayout MontaCP() {
  TLayout l = Base("MarvexCP (nota avulsa)");
  l.Cabecalho = kCabecalhoCP;
  l.Primeira = kPrimeiraCP;
  l.Rodape = kRodapeCP;
  l.RegrasItens.Produto = kItemCP;
  l.Prepara = [](TContexto& c) { Prepara(c, false); };
  l.Corpo = [](TContexto& c) {
    Corpo(c, {10, 24, 24, 12, 5, kItemCP, {}, kContinuaCP, kSeguinteCP});
  };
  l.Fecha = [](TContexto& c) { Fecha(c, {35, 38, 2, 53, 2, 59, 60, 2, false}); };
  return l;
}

}  // namespace

const TLayout& LayoutAvulsaMarvex() {
  static const TLayout l = MontaMarvex();
  return l;
}

const TLayout& LayoutAvulsaMarvexQuimica() {
  static const TLayout l = MontaQuimica();
  return l;
}

const TLayout& LayoutAvulsaMarvexCP() {
  static const TLayout l = MontaCP();
  return l;
}

}  // namespace impressao

void ImprimeNotaAvulsaMarvex(TF_Nota_Avulsa* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaAvulsa(janela, rd, impressao::LayoutAvulsaMarvex());
}

void ImprimeNotaAvulsaMarvexCP(TF_Nota_Avulsa* janela, print::TRDprint* rd) {
  impressao::ImprimeNotaAvulsa(janela, rd, impressao::LayoutAvulsaMarvexCP());
}
