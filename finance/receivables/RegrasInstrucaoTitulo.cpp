#include "finance/receivables/RegrasInstrucaoTitulo.h"

#include <algorithm>
#include <cmath>

#include "frame/routines/Consulta.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"

TInstrucaoCobranca LeInstrucaoCobranca(const rtl::Variant& codigo) {
  TInstrucaoCobranca r;
  if (codigo.IsNull()) return r;
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT DESCRICAO, CAMPO_MODIFICACAO, NVL(COMPLEMENTO, 0) TEM_COMPLEMENTO,"
      " TIPO_COMPLEMENTO,"
      " ZELTA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) PERMISSAO"
      " FROM ZELTA_FIN.INSTRUCAO_COBRANCA WHERE CODIGO_INSTRUCAO_COBRANCA = :CODIGO");
  q.ParamByName("CODIGO")->SetValue(codigo);
  q.Open();
  if (q.IsEmpty()) return r;
  r.Encontrada = true;
  r.Permitida = q.FieldByName("PERMISSAO")->AsInteger() == 1;
  r.Descricao = q.FieldByName("DESCRICAO")->AsString();
  r.CampoModificacao = q.FieldByName("CAMPO_MODIFICACAO")->AsString();
  r.TemComplemento = q.FieldByName("TEM_COMPLEMENTO")->AsInteger() == 1;
  r.TipoComplemento = q.FieldByName("TIPO_COMPLEMENTO")->AsString();
  return r;
}

std::string ColunaInstrucaoDevolucao(const TDevolucaoInstrucao& d, bool eletronica) {
  std::string coluna;
  const int tipo = d.Tipo();
  if (tipo == 6 || (tipo == 0 && d.Classificacao())) {
    coluna = eletronica ? "classificacao_com_envio" : "classificacao_sem_envio";
  } else if (tipo == 0 || tipo == 1) {
    if (d.Liquidacao() == 0)
      coluna = eletronica ? "codigo_instrucao_parcial" : "instrucao_parcial_deposito";
    else if (d.Liquidacao() == 1)
      coluna = eletronica ? "codigo_instrucao_integral" : "instrucao_integral_deposito";
  }
  if (tipo == 8)
    coluna = eletronica ? "devolucao_outra_venda_c_envio" : "devolucao_outra_venda_s_envio";
  return coluna;
}

double ArredondaCentavos(double valor) {
  // Thousandths of the value as written, so 0.115 is not read as 0.11499...
  const double milesimos = std::floor(valor * 1000 + 1e-6);
  const double centesimos = std::floor(milesimos / 10);
  const double seguinte = milesimos - centesimos * 10;
  return (centesimos + (seguinte >= 5 ? 1 : 0)) / 100;
}

std::string ComplementoDevolucao(const TDevolucaoInstrucao& d, double valorTitulo,
                                 double abatimento, double valorAberto) {
  // No rebate beyond what is still open on the title.
  auto limitado = [valorAberto](double v) { return std::min(v, valorAberto); };
  if (d.Composicao() == "O")
    return rtl::FloatToStr(limitado(ArredondaCentavos(d.DescontoSobrepreco())));
  if (d.Indicador() == 1) {
    double v = d.TotalDesconto();
    if (valorTitulo < abatimento + v) v = valorTitulo - abatimento;
    return rtl::FloatToStr(limitado(v));
  }
  if (d.Liquidacao() != 0 || d.Tipo() == 3 || d.Tipo() == 6) {
    const double soma = d.TotalDesconto2() + d.TotalValorIcmsSt();
    if (valorAberto >= soma) return rtl::FormatFloat(",0.00", soma);
    return rtl::FloatToStr(valorAberto);
  }
  return rtl::FloatToStr(limitado(d.TotalGeral()));
}

TMultaMora CalculaMultaMora(double valorTitulo, double percentualMoraDiaria, double multa,
                            const std::string& calculoMora, const std::string& calculoMulta) {
  TMultaMora r;
  r.MoraDiaria = rtl::UpperCase(calculoMora) == "METODO_C"
                     ? percentualMoraDiaria
                     : valorTitulo * percentualMoraDiaria / 100;
  r.Multa = rtl::UpperCase(calculoMulta) == "METODO_C" ? valorTitulo * multa / 100 : multa;
  return r;
}

namespace {

std::string Configuracao(const std::string& coluna) {
  try {
    return rtl::Trim(LeConfiguracao(coluna).AsString());
  } catch (const std::exception&) {
    // A setting that cannot be read counts as empty.
    return "";
  }
}

// The title is read again under its row lock: one settled or removed since it was listed
// stops the whole confirmation.
void TravaTituloAberto(const rtl::Variant& titulo) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NUMERO_TITULO, DATA_BAIXA FROM ZELTA_FIN.TITULO_RECEBER"
      " WHERE SEQUENCIAL_TITULO_RECEBER = :T FOR UPDATE");
  q.ParamByName("T")->SetValue(titulo);
  q.Open();
  if (!q.IsEmpty() && q.FieldByName("DATA_BAIXA")->IsNull()) return;
  const std::string nome = q.IsEmpty() ? "de chave " + rtl::FormatFloat("0", titulo.AsFloat())
                                       : q.FieldByName("NUMERO_TITULO")->AsString();
  throw rtl::Exception("O título " + nome +
                       " foi liquidado ou excluído por outro usuário. Nenhuma instrução foi"
                       " gravada.");
}

std::int64_t InsereInstrucao(const TLinhaInstrucao& l) {
  TravaTituloAberto(l.Titulo);
  const std::int64_t chave = ProximoSequencial("zelta_fin.sq_instrucao_titulo");
  const bool temConta = !l.ContaCorrente.IsNull() && l.ContaCorrente.AsFloat() != 0;
  ExecutaComando(
      "INSERT INTO ZELTA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER,"
      " CODIGO_INSTRUCAO_COBRANCA, SEQUENCIAL_TITULO_RECEBER, DATA, USUARIO, COMPLEMENTO,"
      " OBSERVACAO, SEQ_CONTA_CORRENTE) VALUES (:CHAVE, :INSTRUCAO, :TITULO, :DATA, UID,"
      " :COMPLEMENTO, :OBSERVACAO, :CONTA)",
      {{"CHAVE", chave},
       {"INSTRUCAO", l.Instrucao},
       {"TITULO", l.Titulo},
       {"DATA", rtl::Variant(l.Data)},
       {"COMPLEMENTO", l.Complemento},
       {"OBSERVACAO", l.Observacao},
       {"CONTA", temConta ? l.ContaCorrente : rtl::Variant()}});
  return chave;
}

// The title of origin "D" moved to a species of another bank takes that species' fine and
// interest.
void RecalculaMultaMora(const TLinhaInstrucao& l) {
  if (l.EspecieCobranca.IsNull()) return;
  data::TQuery e(&Database1());
  e.SetSQLText(
      "SELECT TIPO, CODIGO_BANCO, NVL(PERCENTUAL_MORA_DIARIA, 0) PERCENTUAL_MORA_DIARIA,"
      " NVL(MULTA, 0) MULTA FROM ZELTA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :E");
  e.ParamByName("E")->SetValue(l.EspecieCobranca);
  e.Open();
  if (e.IsEmpty()) return;
  data::TQuery t(&Database1());
  t.SetSQLText(
      "SELECT ORIGEM, CODIGO_BANCO, VALOR FROM ZELTA_FIN.TITULO_RECEBER"
      " WHERE SEQUENCIAL_TITULO_RECEBER = :T AND DATA_BAIXA IS NULL");
  t.ParamByName("T")->SetValue(l.Titulo);
  t.Open();
  if (t.IsEmpty()) return;
  if (t.FieldByName("ORIGEM")->AsString() != "D" || e.FieldByName("TIPO")->AsString() != "CO" ||
      t.FieldByName("CODIGO_BANCO")->AsFloat() == e.FieldByName("CODIGO_BANCO")->AsFloat())
    return;
  const TMultaMora m = CalculaMultaMora(
      t.FieldByName("VALOR")->AsFloat(), e.FieldByName("PERCENTUAL_MORA_DIARIA")->AsFloat(),
      e.FieldByName("MULTA")->AsFloat(), Configuracao("CALCULO_MORA"),
      Configuracao("CALCULO_MULTA"));
  ExecutaComando(
      "UPDATE ZELTA_FIN.TITULO_RECEBER SET MULTA = :MULTA, MORA_DIARIA = :MORA"
      " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
      {{"MULTA", m.Multa}, {"MORA", m.MoraDiaria}, {"T", l.Titulo}});
}

}  // namespace

std::vector<std::int64_t> ConfirmaInstrucoes(const std::vector<TLinhaInstrucao>& linhas,
                                             const TDevolucaoInstrucao* devolucao) {
  std::vector<std::int64_t> chaves;
  data::TDatabase& db = Database1();
  if (devolucao) {
    // Inside the wizard's transaction: a failure undoes only this confirmation.
    data::EmPasso(db, [&] {
      for (const TLinhaInstrucao& l : linhas) {
        const std::int64_t chave = InsereInstrucao(l);
        ExecutaComando(
            "BEGIN zelta_ven.pkg_devolucao_pedido.relaciona_instrucao(:id_devolucao_pedido,"
            " :sequencial_instrucao_receber); END;",
            {{"id_devolucao_pedido", devolucao->IdDevolucaoPedido()},
             {"sequencial_instrucao_receber", chave}});
        InsereClausulaIn(5, l.Titulo);
        chaves.push_back(chave);
      }
    });
    return chaves;
  }
  // Opened on its own, one transaction committed here; inside a caller's, one step of it: the
  // caller's commit or rollback decides for these rows too.
  data::EmPasso(db, [&] {
    for (const TLinhaInstrucao& l : linhas) {
      chaves.push_back(InsereInstrucao(l));
      RecalculaMultaMora(l);
    }
  });
  return chaves;
}

namespace {
constexpr const char* kInstrucoesPedido =
    " FROM ZELTA_FIN.INSTRUCAO_TITULO I WHERE I.SEQUENCIAL_TITULO_RECEBER IN"
    " (SELECT R.SEQUENCIAL_TITULO_RECEBER FROM ZELTA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
    "   WHERE R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)";
}

TFechamentoDevolucao VerificaFechamentoDevolucao(const TDevolucaoInstrucao& d) {
  TFechamentoDevolucao r;
  if (d.Indicador() != 0 || (d.Tipo() != 0 && d.Tipo() != 1) || d.Liquidacao() != 1 ||
      d.Composicao() == "O")
    return r;
  data::TQuery q(&Database1());
  q.SetSQLText(std::string("SELECT I.COMPLEMENTO") + kInstrucoesPedido +
               " AND I.CODIGO_INSTRUCAO_COBRANCA = :INSTRUCAO");
  q.ParamByName("SEQUENCIAL_PEDIDO")->SetValue(d.SequencialPedido());
  q.ParamByName("INSTRUCAO")->SetValue(d.Parametro("codigo_instrucao_integral"));
  q.Open();
  for (; !q.Eof(); q.Next())
    r.SomaInstrucoes +=
        rtl::StrToFloatDef(SubstituiTexto(q.FieldByName("COMPLEMENTO")->AsString(), ".", ""), 0);
  r.SomaInstrucoes = ArredondaCentavos(r.SomaInstrucoes);
  if (std::fabs(r.SomaInstrucoes - d.TotalDesconto()) < 0.005) return r;
  r.Confere = false;
  r.Pergunta = "Valor da Instrução (R$ " + rtl::FormatFloat("###,###,##0.00", r.SomaInstrucoes) +
               ") não confere com o Valor Total da Devolução (R$ " +
               rtl::FormatFloat("###,###,##0.00", d.TotalDesconto()) + "). Deseja Continuar!";
  return r;
}

void ExcluiInstrucoesDevolucao(const TDevolucaoInstrucao& d) {
  ExecutaComando(std::string("DELETE") + kInstrucoesPedido,
                 {{"SEQUENCIAL_PEDIDO", d.SequencialPedido()}});
}
