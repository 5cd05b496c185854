#include "inbound/detail/U_ChecaImpostoItemEntrada.h"

#include "frame/routines/Rotinas.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"

namespace {

// ---- the looks of a tax field

void Liberado(vcl::TDBEdit* e) {
  e->SetReadOnly(false);
  e->SetColor(kCorImpostoLiberado);
  vcl::TFont f = e->Font();
  f.Color = kCorFonteImpostoLiberado;
  e->SetFont(f);
}
void Bloqueado(vcl::TDBEdit* e) {
  e->SetReadOnly(true);
  e->SetColor(kCorImpostoBloqueado);
  vcl::TFont f = e->Font();
  f.Color = kCorFonteImpostoBloqueado;
  e->SetFont(f);
}
// The field behind an edit written as the item row is being edited (outside an edit the
// value stays as stored).
void Grava(vcl::TDBFieldBinding* c, const rtl::Variant& v) {
  if (c == nullptr) return;
  data::TField* f = c->Field();
  if (f == nullptr || f->DataSet() == nullptr || !f->DataSet()->Editing()) return;
  f->SetValue(v);
}
void Zera(vcl::TDBEdit* e) {
  Grava(e, rtl::Variant(0.0));
}
void Desabilitado(vcl::TDBEdit* e) {
  if (e == nullptr) return;
  e->SetEnabled(false);
  e->SetColor(vcl::clMenu);
  Zera(e);
}
void Habilitado(vcl::TDBEdit* e) {
  if (e == nullptr) return;
  e->SetEnabled(true);
  e->SetColor(vcl::clWindow);
}
double Valor(vcl::TDBEdit* e) {
  if (e == nullptr || e->Field() == nullptr || e->Field()->IsNull()) return 0;
  return e->Field()->AsFloat();
}
// The release box enabled or, when not, disabled and unchecked.
void HabilitaCaixa(vcl::TCustomCheckBox* c, bool habilitada) {
  c->SetEnabled(habilitada);
  if (!habilitada) c->SetChecked(false);
}
void ValorPorCaixa(vcl::TDBEdit* valor, bool liberado) {
  if (valor == nullptr) return;
  if (liberado)
    Liberado(valor);
  else
    Bloqueado(valor);
}

void Erro(const std::string& texto) {
  vcl::MessageDlg(texto, vcl::mtError, {vcl::mbOK}, 0);
}

std::string Texto(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}
std::int64_t Inteiro(data::TQuery& q, const char* campo) {
  data::TField* f = q.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsInteger();
}
// The CFOP as the clerk reads it in a message (1102, not 1102,0).
std::string Cfop(double cfop) {
  return rtl::FloatToStr(cfop);
}

bool CreditoPermitido(data::TDatabase& db, vcl::TDBFieldBinding* descricao, double cfop,
                      const std::string& codigo, const char* codigos, const char* porCfop,
                      const char* colunaCfop, const std::string& mensagem) {
  data::TQuery q(&db);
  q.SetSQLText(std::string("SELECT T.DESCRICAO FROM ") + codigos + " T JOIN " + porCfop +
               " C ON C." + colunaCfop +
               " = T.CODIGO_CREDITO"
               " WHERE C.CODIGO_NATUREZA_OPERACAO = :CFOP AND T.CODIGO_CREDITO = :CODIGO");
  q.ParamByName("CFOP")->SetAsFloat(cfop);
  q.ParamByName("CODIGO")->SetAsString(codigo);
  q.Open();
  if (!q.IsEmpty()) {
    Grava(descricao, q.Fields()[0]->Value());
    return true;
  }
  Grava(descricao, rtl::Variant());
  Erro(mensagem + Cfop(cfop) + "! ");
  return false;
}

}  // namespace

bool HabilitaEditPorCheck(vcl::TDBEdit* edit, vcl::TCustomCheckBox* libera) {
  if (libera == nullptr || edit == nullptr) return true;
  ValorPorCaixa(edit, libera->Checked());
  return true;
}

bool HabilitaCheckPorValores(vcl::TDBEdit* base, vcl::TDBEdit* aliquota, vcl::TDBEdit* valor,
                             vcl::TCustomCheckBox* libera) {
  if (libera == nullptr) return true;
  const bool comValores = Valor(base) > 0 && Valor(aliquota) > 0;
  HabilitaCaixa(libera, comValores);
  ValorPorCaixa(valor, libera->Checked() && comValores);
  return true;
}

bool ValidaCfopEntrada(data::TDatabase& db, double cfop) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT OPERACAO FROM ZELTA_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :CFOP");
  q.ParamByName("CFOP")->SetAsFloat(cfop);
  q.Open();
  if (q.IsEmpty()) {
    Erro("É necessário informar um CFOP válido! Por favor verifique!");
    return false;
  }
  if (Texto(q.Fields()[0]->Value()) != "E") {
    Erro("O CFOP informado não é de Entrada! Por favor, verifique! ");
    return false;
  }
  return true;
}

bool ValidaTipoCreditoCfop(data::TDatabase& db, vcl::TDBFieldBinding* descricao, double cfop,
                           const std::string& tipoCredito) {
  return CreditoPermitido(db, descricao, cfop, tipoCredito, "ZELTA_FIS.TIPO_CREDITO_PIS_COFINS",
                          "ZELTA_FIS.TIPO_CREDITO_CFOP", "CODIGO_TIPO_CREDITO",
                          "Tipo de Crédito não permitido para o CFOP ");
}

bool ValidaBaseCreditoCfop(data::TDatabase& db, vcl::TDBFieldBinding* descricao, double cfop,
                           const std::string& baseCredito) {
  return CreditoPermitido(db, descricao, cfop, baseCredito, "ZELTA_FIS.BASE_CREDITO_PIS_COFINS",
                          "ZELTA_FIS.BASE_CREDITO_CFOP", "CODIGO_BASE_CREDITO",
                          "Base de Crédito não permitido para o CFOP ");
}

bool ValidaCstPisCofinsPessoaFisica(data::TDatabase& db, const std::string& cst,
                                    std::int64_t fornecedor) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT E.TIPO_ENTIDADE, S.PERMITE_PESSOA_FISICA"
      "  FROM ZELTA_MAT.FORNECEDOR F"
      "  JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE"
      "  JOIN ZELTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S ON S.CODIGO_SITUACAO_PIS_COFINS = :CST"
      " WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR");
  q.ParamByName("CST")->SetAsString(cst);
  q.ParamByName("FORNECEDOR")->SetAsInteger(fornecedor);
  q.Open();
  if (q.IsEmpty() || Texto(q.FieldByName("TIPO_ENTIDADE")->Value()) != "F") return true;
  if (Inteiro(q, "PERMITE_PESSOA_FISICA") != 0) return true;
  vcl::Application->MessageBox(
      "Situação Tributária " + cst +
          " de Pis/Cofins não permitida para pessoa física!\rVerifique o parâmetro \"Permite "
          "Lançamento para Pessoa Fisica\" no cadastro de Situação Tributária de Pis/Cofins.",
      "..:: Atenção ::..", vcl::MB_OK | vcl::MB_ICONWARNING);
  return false;
}

bool ValidaCstIcmsEntrada(data::TDatabase& db, const std::string& cst, bool validar,
                          vcl::TDBEdit* aliquota, int transferenciaIcms, vcl::TDBEdit* valor,
                          vcl::TCustomCheckBox* libera, const std::string& categoria,
                          int regimeEspecial) {
  data::TQuery c(&db);
  c.SetSQLText(
      "SELECT NVL(RESSARCIMENTO_ST, 0) RESSARCIMENTO_ST FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA"
      " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA");
  c.ParamByName("CATEGORIA")->SetAsInteger(rtl::StrToIntDef(rtl::Trim(categoria), 0));
  c.Open();
  const std::int64_t ressarcimentoSt = c.IsEmpty() ? 0 : Inteiro(c, "RESSARCIMENTO_ST");

  data::TQuery s(&db);
  s.SetSQLText(
      "SELECT CODIGO_TIPO_TRIBUTACAO, DIFERIMENTO, CODIGO_TIPO_DIFERIMENTO"
      "  FROM ZELTA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CST");
  s.ParamByName("CST")->SetAsString(cst);
  s.Open();
  if (s.IsEmpty()) {
    Erro("Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!");
    return false;
  }
  const bool tributado = Inteiro(s, "CODIGO_TIPO_TRIBUTACAO") == 1;
  const bool diferido = Inteiro(s, "DIFERIMENTO") != 0;
  // The rate and value are asked for, not demanded: the item still goes on.
  if (ressarcimentoSt == 0 && validar && tributado) {
    if (Valor(aliquota) <= 0)
      Erro("A alíquota de ICMS deve ser maior que zero. Por favor verifique!");
    else if (Valor(valor) <= 0 && !diferido)
      Erro("O valor de ICMS deve ser maior que zero. Por favor verifique!");
  }
  const bool transferencia = transferenciaIcms == 1 || regimeEspecial == 1;
  const bool cst090 = cst == "090";
  if (!tributado &&
      ((!validar && transferenciaIcms == 0 && regimeEspecial == 0) || (transferencia && !cst090))) {
    Desabilitado(aliquota);
    Zera(valor);
  } else {
    Habilitado(aliquota);
  }
  if (libera != nullptr) {
    const bool habilitada = tributado || (transferencia && cst090);
    HabilitaCaixa(libera, habilitada);
    // Writable exactly as the look says: released when the box is checked and enabled.
    ValorPorCaixa(valor, libera->Checked() && habilitada);
  }
  return true;
}

bool ValidaCstIpiEntrada(data::TDatabase& db, const std::string& cst, bool validar,
                         vcl::TDBEdit* aliquota, vcl::TDBEdit* valor,
                         vcl::TCustomCheckBox* libera) {
  data::TQuery s(&db);
  s.SetSQLText(
      "SELECT OPERACAO, CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO"
      "  FROM ZELTA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = :CST");
  s.ParamByName("CST")->SetAsString(cst);
  s.Open();
  if (s.IsEmpty()) {
    Erro("Código Situação Tributária de IPI não cadastrado. Por Favor verifique!");
    return false;
  }
  if (Texto(s.FieldByName("OPERACAO")->Value()) != "E") {
    Erro(
        "Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor "
        "verifique!");
    return false;
  }
  const bool tributado = Inteiro(s, "CODIGO_TIPO_TRIBUTACAO") == 1;
  const bool aliquotaZero = Inteiro(s, "TRIBUTADO_ALIQUOTA_ZERO") == 1;
  if (tributado && !aliquotaZero && validar) {
    if (Valor(aliquota) <= 0) {
      Erro("A alíquota de IPI deve ser maior que zero. Por favor verifique!");
      return false;
    }
    if (Valor(valor) <= 0) {
      Erro("O valor de IPI deve ser maior que zero. Por favor verifique!");
      return false;
    }
  }
  if ((tributado && !aliquotaZero) || validar) {
    Habilitado(aliquota);
  } else {
    Desabilitado(aliquota);
    Zera(valor);
  }
  if (libera != nullptr) {
    HabilitaCaixa(libera, tributado);
    ValorPorCaixa(valor, libera->Checked() && tributado);
  }
  return true;
}

bool ValidaCstPisCofinsEntrada(data::TDatabase& db, const std::string& cst, bool validar,
                               vcl::TDBEdit* aliquotaPis, vcl::TDBEdit* aliquotaCofins,
                               vcl::TDBEdit* valorPis, vcl::TDBEdit* valorCofins,
                               vcl::TCustomCheckBox* liberaCofins,
                               vcl::TCustomCheckBox* liberaPis) {
  data::TQuery s(&db);
  s.SetSQLText(
      "SELECT OPERACAO, CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO"
      "  FROM ZELTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_PIS_COFINS = :CST");
  s.ParamByName("CST")->SetAsString(cst);
  s.Open();
  if (s.IsEmpty()) {
    Erro("Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!");
    return false;
  }
  const std::int64_t tipo = Inteiro(s, "CODIGO_TIPO_TRIBUTACAO");
  const bool aliquotaZero = Inteiro(s, "TRIBUTADO_ALIQUOTA_ZERO") == 1;
  bool resultado = false;
  // The release boxes follow the situation's kind even when the codes are refused.
  [&] {
    if (Texto(s.FieldByName("OPERACAO")->Value()) != "E") {
      Erro(
          "Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. "
          "Por Favor verifique!");
      return;
    }
    if (tipo == 1 && !aliquotaZero && validar) {
      if (Valor(aliquotaPis) <= 0 || Valor(aliquotaCofins) <= 0) {
        Erro("A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!");
        return;
      }
      if (Valor(valorPis) <= 0 || Valor(valorCofins) <= 0) {
        Erro("O valor de PIS/Cofins deve ser maior que zero. Por favor verifique!");
        return;
      }
    }
    if (tipo == 2 || aliquotaZero) {
      for (vcl::TDBEdit* e : {aliquotaPis, aliquotaCofins, valorPis, valorCofins}) Desabilitado(e);
      resultado = true;
    } else if (tipo == 1 || tipo == 3) {
      for (vcl::TDBEdit* e : {aliquotaPis, aliquotaCofins, valorPis, valorCofins}) Habilitado(e);
      resultado = true;
    }
  }();
  const bool liberavel = tipo == 1 || tipo == 3;
  const std::pair<vcl::TCustomCheckBox*, vcl::TDBEdit*> caixas[] = {{liberaPis, valorPis},
                                                                    {liberaCofins, valorCofins}};
  for (const auto& [caixa, valor] : caixas) {
    if (caixa == nullptr) continue;
    HabilitaCaixa(caixa, liberavel);
    ValorPorCaixa(valor, caixa->Checked());
  }
  return resultado;
}

void CalculaIcmsDesonerado(double base, double aliquota, double reducao, double& valorIcms,
                           double& valorDesonerado) {
  const double baseReduzida = base - base * reducao / 100;
  const double icms = baseReduzida * aliquota / 100;
  valorIcms = Arredonda(2, icms);
  valorDesonerado = Arredonda(2, base * aliquota / 100 - icms);
}

std::string RetornaFormaCalculoDifal(data::TDatabase& db, const std::string& cst,
                                     const std::string& ufOrigem, const std::string& ufDestino,
                                     std::int64_t fornecedor, std::int64_t material,
                                     std::int64_t categoria, std::int64_t natureza,
                                     std::int64_t enquadramento, std::int64_t classificacao,
                                     double cfop, rtl::TDateTime dataEntrada) {
  std::string automatico = "N";
  {
    data::TQuery c(&db);
    c.SetSQLText(
        "SELECT ATIVA_NOTA_ENTRADA_UNIFICADA, INICIO_IMPOSTO_ENTRADA_AUTO FROM ZELTA.CONFIG_ZELTA");
    c.Open();
    if (!c.IsEmpty()) {
      const rtl::Variant inicio = c.FieldByName("INICIO_IMPOSTO_ENTRADA_AUTO")->Value();
      if (!rtl::Trim(Texto(inicio)).empty() && Inteiro(c, "ATIVA_NOTA_ENTRADA_UNIFICADA") > 0)
        automatico = "S";
    }
  }
  // Each source gives a form and its place: the ICMS rules by how many selectors they fill
  // (0 all three, 7 none), then the NCM's exception (9), then the supplier (10).
  static const char* const sql =
      "SELECT FORMA FROM (SELECT * FROM ("
      "SELECT P.DIFAL_FORMA_CALCULO FORMA,"
      "       CASE WHEN NVL(P.NATUREZA_ESTABELECIMENTO, 0) <> 0"
      "             AND NVL(P.ENQUADRAMENTO_ESTABELECIMENTO, 0) <> 0"
      "             AND NVL(P.ID_CLASSIFICACAO_FISCAL, 0) <> 0 THEN 0"
      "            WHEN NVL(P.NATUREZA_ESTABELECIMENTO, 0) <> 0"
      "             AND NVL(P.ENQUADRAMENTO_ESTABELECIMENTO, 0) <> 0 THEN 1"
      "            WHEN NVL(P.NATUREZA_ESTABELECIMENTO, 0) <> 0"
      "             AND NVL(P.ID_CLASSIFICACAO_FISCAL, 0) <> 0 THEN 2"
      "            WHEN NVL(P.ENQUADRAMENTO_ESTABELECIMENTO, 0) <> 0"
      "             AND NVL(P.ID_CLASSIFICACAO_FISCAL, 0) <> 0 THEN 3"
      "            WHEN NVL(P.NATUREZA_ESTABELECIMENTO, 0) <> 0 THEN 4"
      "            WHEN NVL(P.ID_CLASSIFICACAO_FISCAL, 0) <> 0 THEN 5"
      "            WHEN NVL(P.ENQUADRAMENTO_ESTABELECIMENTO, 0) <> 0 THEN 6"
      "            ELSE 7 END ORDEM,"
      "       P.ID_PARAMETRO_IMP_ENT_ICMS ID"
      "  FROM ZELTA_FIS.PARAMETRO_IMP_ENT_ICMS P"
      " WHERE :AUTOMATICO = 'S'"
      "   AND P.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA"
      "   AND P.UF_ORIGEM = :UF_ORIGEM AND P.UF_DESTINO = :UF_DESTINO"
      "   AND (P.DATA_INICIAL IS NULL OR TRUNC(:DATA_ENTRADA) >= TRUNC(P.DATA_INICIAL))"
      "   AND (P.DATA_FINAL IS NULL OR TRUNC(:DATA_ENTRADA) <= TRUNC(P.DATA_FINAL))"
      "   AND (NVL(P.NATUREZA_ESTABELECIMENTO, 0) = 0 OR :NATUREZA = 0"
      "        OR P.NATUREZA_ESTABELECIMENTO = :NATUREZA)"
      "   AND (NVL(P.ENQUADRAMENTO_ESTABELECIMENTO, 0) = 0 OR :ENQUADRAMENTO = 0"
      "        OR P.ENQUADRAMENTO_ESTABELECIMENTO = :ENQUADRAMENTO)"
      "   AND (NVL(P.ID_CLASSIFICACAO_FISCAL, 0) = 0 OR :CLASSIFICACAO = 0"
      "        OR P.ID_CLASSIFICACAO_FISCAL = :CLASSIFICACAO)"
      "   AND (NVL(P.CODIGO_NATUREZA_OPERACAO, 0) = 0 OR :CFOP = 0"
      "        OR P.CODIGO_NATUREZA_OPERACAO = :CFOP)"
      "   AND (NVL(P.CODIGO_SITUACAO_TRIBUTARIA, '0') = '0' OR NVL(:CST, '0') = '0'"
      "        OR P.CODIGO_SITUACAO_TRIBUTARIA = :CST)"
      " UNION ALL "
      "SELECT CF.FORMA_CALCULO_DIFAL FORMA, 9 ORDEM, 0 ID"
      "  FROM ZELTA_MAT.MATERIAL M"
      "  JOIN ZELTA_FIS.CLASSIFICACAO_FISCAL CF"
      "    ON CF.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL"
      " WHERE M.CODIGO_MATERIAL = :MATERIAL AND NVL(CF.POSSUI_EXCECAO_REGRA_DIFAL, 0) = 1"
      " UNION ALL "
      "SELECT F.FORMA_CALCULO_DIFAL FORMA, 10 ORDEM, 0 ID"
      "  FROM ZELTA_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR"
      ") U ORDER BY ORDEM, ID) R WHERE ROWNUM <= 1";
  data::TQuery q(&db);
  q.SetSQLText(sql);
  q.ParamByName("AUTOMATICO")->SetAsString(automatico);
  q.ParamByName("CATEGORIA")->SetAsInteger(categoria);
  q.ParamByName("UF_ORIGEM")->SetAsString(ufOrigem);
  q.ParamByName("UF_DESTINO")->SetAsString(ufDestino);
  q.ParamByName("DATA_ENTRADA")->SetAsDateTime(dataEntrada);
  q.ParamByName("NATUREZA")->SetAsInteger(natureza);
  q.ParamByName("ENQUADRAMENTO")->SetAsInteger(enquadramento);
  q.ParamByName("CLASSIFICACAO")->SetAsInteger(classificacao);
  q.ParamByName("CFOP")->SetAsFloat(cfop);
  q.ParamByName("CST")->SetAsString(cst);
  q.ParamByName("MATERIAL")->SetAsInteger(material);
  q.ParamByName("FORNECEDOR")->SetAsInteger(fornecedor);
  q.Open();
  if (q.IsEmpty()) return "U";
  return Texto(q.Fields()[0]->Value());
}

double CalculaDiferencialAliquota(data::TDatabase& db, const rtl::Variant& aliquotaIcms,
                                  const rtl::Variant& aliquotaOrigem) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT ABS(NVL(:ALIQUOTA_ICMS, 0) - NVL(:ALIQUOTA_ORIGEM, 0)) DIFERENCIAL_ALIQUOTA"
      "  FROM ZELTA.DUAL");
  q.ParamByName("ALIQUOTA_ICMS")->SetAsFloat(aliquotaIcms.IsNull() ? 0 : aliquotaIcms.AsFloat());
  q.ParamByName("ALIQUOTA_ORIGEM")
      ->SetAsFloat(aliquotaOrigem.IsNull() ? 0 : aliquotaOrigem.AsFloat());
  q.Open();
  if (q.IsEmpty() || q.Fields()[0]->IsNull()) return 0;
  return q.Fields()[0]->AsFloat();
}

double CalculaBaseDifal(data::TDatabase& db, const std::string& forma, double valorMercadoria,
                        double diferencial, double aliquotaOrigem, double aliquotaInterna,
                        bool baseLiberada, double baseInformada) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT ZELTA_MAT.PKG_ITEM_ENTRADA.CALCULA_BASE_DIF_ALIQUOTA(:p_forma_calculo_difal,"
      " :p_valor_mercadoria, :p_diferencial_aliquota, :p_aliquota_estado_origem,"
      " :p_aliquota_icms_interno, :p_libera_base_dif_aliquota, :p_base_diferencial_aliquota)"
      " base_diferencial_aliquota FROM ZELTA.DUAL");
  q.ParamByName("p_forma_calculo_difal")->SetAsString(forma);
  q.ParamByName("p_valor_mercadoria")->SetAsFloat(valorMercadoria);
  q.ParamByName("p_diferencial_aliquota")->SetAsFloat(diferencial);
  q.ParamByName("p_aliquota_estado_origem")->SetAsFloat(aliquotaOrigem);
  q.ParamByName("p_aliquota_icms_interno")->SetAsFloat(aliquotaInterna);
  q.ParamByName("p_libera_base_dif_aliquota")->SetAsInteger(baseLiberada ? 1 : 0);
  q.ParamByName("p_base_diferencial_aliquota")->SetAsFloat(baseInformada);
  q.Open();
  if (q.IsEmpty() || q.Fields()[0]->IsNull()) return 0;
  return q.Fields()[0]->AsFloat();
}

double CalculaValorDifal(data::TDatabase& db, const std::string& forma, double valorMercadoria,
                         double diferencial, double aliquotaOrigem, double aliquotaInterna,
                         double baseDifal) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT ZELTA_MAT.PKG_ITEM_ENTRADA.CALCULA_VALOR_DIF_ALIQUOTA(:p_forma_calculo_difal,"
      " :p_valor_mercadoria, :p_base_diferencial_aliquota, :p_diferencial_aliquota,"
      " :p_aliquota_icms_interno, :p_aliquota_estado_origem) Valor_Diferencial_Aliquota"
      " FROM ZELTA.DUAL");
  q.ParamByName("p_forma_calculo_difal")->SetAsString(forma);
  q.ParamByName("p_valor_mercadoria")->SetAsFloat(valorMercadoria);
  q.ParamByName("p_base_diferencial_aliquota")->SetAsFloat(baseDifal);
  q.ParamByName("p_diferencial_aliquota")->SetAsFloat(diferencial);
  q.ParamByName("p_aliquota_icms_interno")->SetAsFloat(aliquotaInterna);
  q.ParamByName("p_aliquota_estado_origem")->SetAsFloat(aliquotaOrigem);
  q.Open();
  if (q.IsEmpty() || q.Fields()[0]->IsNull()) return 0;
  return q.Fields()[0]->AsFloat();
}

void CalculaDifal(data::TDatabase& db, const std::string& forma, double valorMercadoria,
                  double diferencial, double aliquotaOrigem, double aliquotaInterna,
                  bool baseLiberada, double baseInformada, double& baseDifal, double& valorDifal) {
  baseDifal = 0;
  valorDifal = 0;
  baseDifal = CalculaBaseDifal(db, forma, valorMercadoria, diferencial, aliquotaOrigem,
                               aliquotaInterna, baseLiberada, baseInformada);
  valorDifal = CalculaValorDifal(db, forma, valorMercadoria, diferencial, aliquotaOrigem,
                                 aliquotaInterna, baseDifal);
}
