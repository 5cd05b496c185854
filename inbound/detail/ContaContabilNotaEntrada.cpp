#include "inbound/detail/ContaContabilNotaEntrada.h"

#include "frame/routines/U_ZELTA.h"
#include "platform/data/DBTables.h"

namespace contabil {

namespace {

double Num(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

rtl::Variant Primeiro(data::TQuery& q) {
  q.Open();
  return q.IsEmpty() ? rtl::Variant() : q.Fields()[0]->Value();
}

void Liga(data::TQuery& q, const char* nome, const rtl::Variant& v) {
  if (data::TParam* p = q.Params().FindParam(nome)) {
    p->SetDataType(data::ftFloat);
    p->SetValue(v);
  }
}

}  // namespace

bool PlanoUnificado(const rtl::Variant& valor) {
  return !valor.IsNull() && Num(valor) == 1;
}

bool LePlanoContasUnificado() {
  return PlanoUnificado(LeConfiguracao("PLANO_CONTAS_UNIFICADO"));
}

std::string EscopoEmpresa(const std::string& a) {
  return "(" + a + ".CODIGO_EMPRESA = :EMPRESA OR " + a +
         ".CODIGO_EMPRESA IN (SELECT FIL.CODIGO_EMPRESA FROM ZELTA_FIS.FILIAL FIL"
         " WHERE FIL.CODIGO_EMPRESA_FILIAL = :EMPRESA))";
}

std::string ContaFolha(const std::string& a) {
  return "ZELTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(" + a + ".CODIGO_CONTA_CONTABIL) = 0";
}

std::string EmpenhoFinanceiro(const std::string& e) {
  return "(" + e + ".ATIVO = 1 AND " + e + ".TIPO_EMPENHO_FINANCEIRO = 1 AND EXISTS (SELECT 1"
         " FROM ZELTA_GER.GRUPO_EMPENHO GE WHERE GE.CODIGO_GRUPO_EMPENHO = " + e +
         ".CODIGO_GRUPO_EMPENHO AND GE.TIPO IN ('D', 'I')))";
}

std::string ObjetoCustoDoUsuario(const std::string& coluna) {
  return coluna +
         " IN (SELECT OCF.CODIGO_OBJETO_CUSTO FROM ZELTA_GER.OBJETO_CUSTO_FUNCIONARIO OCF"
         " JOIN ZELTA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO"
         " WHERE FU.USERNAME = USER)";
}

namespace {

// The stock-expense accounts of the groups of the materials (MAT) the origin and condition pick.
std::string ContasDespesaEstoque(const std::string& coluna, const std::string& origem,
                                 const std::string& condicao) {
  return " AND " + coluna + " IN (SELECT GCC.CONTA_DESPESA_ESTOQUE FROM " + origem +
         " JOIN ZELTA_MAT.GRUPO GRP ON GRP.CODIGO_FAMILIA = MAT.CODIGO_FAMILIA"
         " AND GRP.CODIGO_GRUPO = MAT.CODIGO_GRUPO"
         " JOIN ZELTA_MAT.GRUPO_CONTA_CONTABIL GCC ON GCC.CODIGO_FAMILIA = GRP.CODIGO_FAMILIA"
         " AND GCC.CODIGO_GRUPO = GRP.CODIGO_GRUPO"
         " WHERE " + condicao + ")";
}

}  // namespace

std::string RestricaoReferenciadaItem(int indicador, const std::string& coluna) {
  if (indicador == 2)
    return ContasDespesaEstoque(coluna, "ZELTA_MAT.MATERIAL MAT",
                                "MAT.CODIGO_MATERIAL = :MATERIAL AND GCC.CODIGO_EMPRESA = :EMPRESA");
  return RestricaoReferenciada(indicador, coluna);
}

std::string RestricaoReferenciada(int indicador, const std::string& coluna, bool escopo) {
  if (indicador == 1)
    return " AND " + coluna +
           " IN (SELECT NEC.CODIGO_CONTA_CONTABIL FROM ZELTA_MAT.NOTA_ENTRADA_CUSTO NEC"
           " JOIN ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS NED"
           " ON NED.NOTA_ENTRADA_RELACIONADA = NEC.SEQUENCIAL_NOTA_ENTRADA"
           " WHERE NED.SEQUENCIAL_NOTA_ENTRADA = :NOTA)";
  if (indicador == 2)
    return ContasDespesaEstoque(
        coluna,
        "ZELTA_MAT.ITEM_ENTRADA IE"
        " JOIN ZELTA_MAT.MATERIAL MAT ON MAT.CODIGO_MATERIAL = IE.CODIGO_MATERIAL",
        "IE.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND " +
            (escopo ? EscopoEmpresa("GCC") : std::string("GCC.CODIGO_EMPRESA = :EMPRESA")));
  return "";
}

int IndicadorReferenciada(data::TDatabase& db, double nota) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT ZELTA_MAT.PKG_NOTA_ENTRADA.VERIFICANOTAREFERENCIADA(:NOTA) REFERENCIADA FROM DUAL");
  Liga(q, "NOTA", rtl::Variant(nota));
  return static_cast<int>(Num(Primeiro(q)));
}

DadosContaContabil LeDadosConta(data::TDatabase& db, const rtl::Variant& codigo,
                                const rtl::Variant& empresa) {
  DadosContaContabil d;
  d.codigo_empenho = codigo;
  if (codigo.IsNull()) return d;
  data::TQuery q(&db);
  // Several companies of the scope may hold the number: the lowest key answers, always.
  q.SetSQLText(
      "SELECT C.CODIGO_CONTA_CONTABIL, C.CONTA, NVL(C.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,\n"
      "       (SELECT COUNT(*) FROM ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
      "         WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,\n"
      "       (SELECT MIN(X.CODIGO_OBJETO_CUSTO) FROM ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
      "         WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) OBJETO\n"
      "  FROM ZELTA_FIS.CONTA_CONTABIL C\n"
      " WHERE C.CONTA = :CODIGO AND " +
      EscopoEmpresa("C") + "\n ORDER BY C.CODIGO_CONTA_CONTABIL");
  Liga(q, "CODIGO", codigo);
  Liga(q, "EMPRESA", empresa);
  q.Open();
  if (q.IsEmpty()) return d;
  d.encontrada = true;
  d.codigo_conta_contabil = q.FieldByName("CODIGO_CONTA_CONTABIL")->Value();
  d.conta = q.FieldByName("CONTA")->Value();
  d.possui_centro_custo = static_cast<int>(Num(q.FieldByName("POSSUI_CENTRO_CUSTO")->Value()));
  d.possui_objeto_custo = static_cast<int>(Num(q.FieldByName("POSSUI_OBJETO_CUSTO")->Value()));
  if (d.possui_objeto_custo == 1) {
    d.codigo_objeto_custo = q.FieldByName("OBJETO")->Value();
    data::TQuery o(&db);
    o.SetSQLText("SELECT DESCRICAO FROM ZELTA_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :O");
    Liga(o, "O", d.codigo_objeto_custo);
    const rtl::Variant v = Primeiro(o);
    d.descricao = v.IsNull() ? std::string() : v.AsString();
  }
  return d;
}

EfeitoObjetoCusto RegraTipoConta(const DadosContaContabil& d) {
  if (d.possui_centro_custo == 1 && d.possui_objeto_custo == 1) return EfeitoObjetoCusto::Preenchido;
  if (d.possui_centro_custo != 0) return EfeitoObjetoCusto::Livre;
  return EfeitoObjetoCusto::Limpo;
}

void verifica_conta_contabil(data::TDatabase& db, double codigo, const rtl::Variant& empresa,
                             const AlvoContaContabil& alvo, DadosContaContabil& dados) {
  dados = LeDadosConta(db, rtl::Variant(codigo), empresa);
  if (alvo.somenteLe || !alvo.registro) return;
  data::TDataSet& r = *alvo.registro;
  if (alvo.poeEmEdicao && !r.Editing()) r.Edit();
  auto trava = [&alvo](bool editavel) {
    if (alvo.objetoEditavel) alvo.objetoEditavel(editavel);
  };
  const bool escreve = alvo.escreve && r.Editing();
  if (escreve && alvo.campoConta) r.FieldByName(alvo.campoConta)->SetAsFloat(codigo);
  switch (RegraTipoConta(dados)) {
    case EfeitoObjetoCusto::Preenchido:
      if (escreve) {
        r.FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(dados.codigo_objeto_custo);
        r.FieldByName("DESCRICAO_OBJETO_CUSTO")->SetAsString(dados.descricao);
      }
      trava(false);
      break;
    case EfeitoObjetoCusto::Livre:
      if (alvo.liberaLivre) trava(true);
      break;
    case EfeitoObjetoCusto::Limpo:
      if (escreve) {
        r.FieldByName("CODIGO_OBJETO_CUSTO")->Clear();
        r.FieldByName("DESCRICAO_OBJETO_CUSTO")->Clear();
      }
      trava(false);
      break;
  }
}

ContaEncontrada ProcuraConta(data::TDatabase& db, const rtl::Variant& conta,
                             const rtl::Variant& empresa) {
  ContaEncontrada c;
  if (conta.IsNull()) return c;
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT C.CODIGO_CONTA_CONTABIL, NVL(C.ATIVA, 1) ATIVA, C.DESCRICAO,\n"
      "       ZELTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) FILHOS\n"
      "  FROM ZELTA_FIS.CONTA_CONTABIL C\n"
      " WHERE C.CONTA = :CONTA AND " +
      EscopoEmpresa("C") + "\n ORDER BY C.CODIGO_CONTA_CONTABIL");
  Liga(q, "CONTA", conta);
  Liga(q, "EMPRESA", empresa);
  q.Open();
  if (q.IsEmpty()) return c;
  c.existe = true;
  c.ativa = Num(q.FieldByName("ATIVA")->Value()) == 1;
  c.possuiFilhos = Num(q.FieldByName("FILHOS")->Value()) != 0;
  c.codigo_conta_contabil = q.FieldByName("CODIGO_CONTA_CONTABIL")->Value();
  const rtl::Variant d = q.FieldByName("DESCRICAO")->Value();
  c.descricao = d.IsNull() ? std::string() : d.AsString();
  return c;
}

rtl::Variant EmpenhoDaContaUnificada(data::TDatabase& db, const rtl::Variant& codigo,
                                     const rtl::Variant& empresa, double nota, int indicador) {
  data::TQuery q(&db);
  q.SetSQLText("SELECT E.DESCRICAO FROM ZELTA_GER.EMPENHO E JOIN ZELTA_FIS.CONTA_CONTABIL C"
               " ON C.CONTA = E.CODIGO_EMPENHO WHERE E.CODIGO_EMPENHO = :CODIGO AND " +
               EmpenhoFinanceiro("E") + " AND " + EscopoEmpresa("C") + " AND " + ContaFolha("C") +
               RestricaoReferenciada(indicador, "C.CODIGO_CONTA_CONTABIL"));
  Liga(q, "CODIGO", codigo);
  Liga(q, "EMPRESA", empresa);
  Liga(q, "NOTA", rtl::Variant(nota));
  q.Open();
  return q.IsEmpty() ? rtl::Variant() : rtl::Variant(q.Fields()[0]->AsString());
}

rtl::Variant EmpenhoDoUsuario(data::TDatabase& db, const rtl::Variant& codigo,
                              const rtl::Variant& empresa) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT E.DESCRICAO FROM ZELTA_GER.EMPENHO E WHERE E.CODIGO_EMPENHO = :CODIGO AND " +
      EmpenhoFinanceiro("E") +
      " AND EXISTS (SELECT 1 FROM ZELTA_GER.EMPENHO_CONTA EC WHERE EC.CODIGO_EMPENHO ="
      " E.CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA AND " +
      ObjetoCustoDoUsuario("EC.CODIGO_OBJETO_CUSTO") + ")");
  Liga(q, "CODIGO", codigo);
  Liga(q, "EMPRESA", empresa);
  q.Open();
  return q.IsEmpty() ? rtl::Variant() : rtl::Variant(q.Fields()[0]->AsString());
}

}  // namespace contabil
