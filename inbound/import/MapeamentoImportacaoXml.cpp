#include "inbound/import/MapeamentoImportacaoXml.h"
#include "frame/routines/Rotinas.h"

#include "inbound/import/CamposImportacaoXml.h"
#include "inbound/import/LeitoresImpostosXml.h"
#include "inbound/import/LeituraImportacaoXml.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "xmlbind/procCTe_v200.h"
#include "xmlbind/procNFe_v400.h"

namespace importacaoxml {

namespace {

std::string TiraTodos(std::string texto, const std::string& parte) {
  for (size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p))
    texto.erase(p, parte.size());
  return texto;
}

}  // namespace

void retornaIcmsNFe(procNFe_v400::IXMLICMS* icms, TextosIcms& s) {
  leitores::IcmsNFe<leitores::TReducoes::Lidas>(icms, s);
}
void retornaIcmsCTe(procCTe_v200::IXMLTImp* icms, TextosIcms& s) {
  leitores::IcmsCTe(icms, s);
}
void retornaIpi(procNFe_v400::IXMLTIpi* ipi, TextosImposto& s) {
  leitores::Ipi(ipi, s);
}
void retornaCofins(procNFe_v400::IXMLCOFINS* cofins, TextosImposto& s) {
  leitores::Cofins(cofins, s);
}
void retornaPis(procNFe_v400::IXMLPIS* pis, TextosImposto& s) {
  leitores::Pis(pis, s);
}

double NumeroDocumento(const std::string& texto) {
  const std::optional<double> v = ValorXml(texto);
  if (!v) throw rtl::EConvertError("'" + texto + "' não é um valor numérico válido");
  return *v;
}

std::string SemMenosUm(const std::string& codigo) {
  return TiraTodos(codigo, "-1");
}

// ---------------------------------------------------------------------------- keys

std::string NormalizaChaveDePara(TabelaDePara tabela, const std::string& codigo) {
  const std::string c = rtl::Trim(codigo);
  switch (tabela) {
    case TabelaDePara::Cfop:
    case TabelaDePara::PisCofins:
      return c;
    case TabelaDePara::Icms: {
      const std::string s = SemMenosUm(c);
      return s.empty() ? "000" : s;
    }
    case TabelaDePara::Ipi: {
      std::string s = TiraTodos(c, ".");
      if (s.size() < 3) s.insert(0, 3 - s.size(), '0');
      return s;
    }
  }
  return c;
}

ChavesDePara ChavesDeParaItem(const std::string& cfop, const std::string& cstIcms,
                              const std::string& cstIpi, const std::string& cstPis,
                              const std::string& cstCofins) {
  ChavesDePara k;
  k.cfop = NormalizaChaveDePara(TabelaDePara::Cfop, cfop);
  k.icms = NormalizaChaveDePara(TabelaDePara::Icms, cstIcms);
  k.ipi = NormalizaChaveDePara(TabelaDePara::Ipi, cstIpi);
  k.pisCofins = NormalizaChaveDePara(TabelaDePara::PisCofins,
                                     rtl::Trim(cstCofins).empty() ? cstPis : cstCofins);
  return k;
}

ChavesDePara ChavesDeParaNFe(procNFe_v400::IXMLDet* det) {
  TextosIcms icms;
  TextosImposto ipi, pis, cofins;
  auto* imposto = det->imposto();
  retornaIcmsNFe(imposto->ICMS(), icms);
  retornaIpi(imposto->IPI(), ipi);
  retornaPis(imposto->PIS(), pis);
  retornaCofins(imposto->COFINS(), cofins);
  return ChavesDeParaItem(det->prod()->CFOP(), icms.Codigo, ipi.Codigo, pis.Codigo, cofins.Codigo);
}

// -------------------------------------------------------------------------- look-ups

namespace {

struct TabelaDeParaSql {
  const char* tabela;
  const char* de;
  const char* para;
};
// Fixed names only: the key and the category are bound.
TabelaDeParaSql Nomes(TabelaDePara t) {
  switch (t) {
    case TabelaDePara::Cfop:
      return {"ZELTA_MAT.DEPARA_NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO_DE",
              "CODIGO_NATUREZA_OPERACAO_PARA"};
    case TabelaDePara::Icms:
      return {"ZELTA_MAT.DEPARA_SITUACAO_TRIBUTARIA", "CODIGO_ST_DE", "CODIGO_ST_PARA"};
    case TabelaDePara::Ipi:
      return {"ZELTA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI", "CODIGO_SITUACAO_IPI_DE",
              "CODIGO_SITUACAO_IPI_PARA"};
    case TabelaDePara::PisCofins:
      break;
  }
  return {"ZELTA_MAT.DEPARA_ST_PIS_COFINS", "CODIGO_ST_PIS_COFINS_DE", "CODIGO_ST_PIS_COFINS_PARA"};
}

}  // namespace

std::optional<std::string> BuscaDePara(data::TDatabase& db, TabelaDePara tabela, double categoria,
                                       const std::string& chave) {
  const TabelaDeParaSql n = Nomes(tabela);
  data::TQuery q(&db);
  q.SetSQLText(std::string("SELECT ") + n.para + " PARA FROM " + n.tabela +
               " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND " + n.de + " = :DE");
  q.ParamByName("CATEGORIA")->SetAsFloat(categoria);
  q.ParamByName("DE")->SetAsString(chave);
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  return Txt(q.FieldByName("PARA")->Value());
}

std::optional<DeParaPisCofins> BuscaDeParaPisCofins(data::TDatabase& db, double categoria,
                                                    const std::string& chave, double empresa) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT D.CODIGO_ST_PIS_COFINS_PARA PARA,\n"
      "       CASE WHEN NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN S.ALIQ_PIS_NAO_CUMULATIVO\n"
      "            ELSE S.ALIQ_PIS_CUMULATIVO END ALIQ_PIS,\n"
      "       CASE WHEN NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1"
      " THEN S.ALIQ_COFINS_NAO_CUMULATIVO\n"
      "            ELSE S.ALIQ_COFINS_CUMULATIVO END ALIQ_COFINS\n"
      "  FROM ZELTA_MAT.DEPARA_ST_PIS_COFINS D\n"
      "  JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = :EMPRESA\n"
      "  LEFT JOIN ZELTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S\n"
      "    ON S.CODIGO_SITUACAO_PIS_COFINS = D.CODIGO_ST_PIS_COFINS_PARA\n"
      " WHERE D.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND D.CODIGO_ST_PIS_COFINS_DE = :DE");
  q.ParamByName("EMPRESA")->SetAsFloat(empresa);
  q.ParamByName("CATEGORIA")->SetAsFloat(categoria);
  q.ParamByName("DE")->SetAsString(chave);
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  auto num = [&q](const char* c) {
    const rtl::Variant v = q.FieldByName(c)->Value();
    return v.IsNull() ? 0.0 : v.AsFloat();
  };
  return DeParaPisCofins{Txt(q.FieldByName("PARA")->Value()), num("ALIQ_PIS"), num("ALIQ_COFINS")};
}

std::optional<ProdutoAprendido> BuscaProdutoAprendido(data::TDatabase& db,
                                                      const std::string& codigoProduto,
                                                      const std::string& cnpjEmitente,
                                                      double fornecedorNota) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT MF.CODIGO_MATERIAL, MF.CODIGO_FORNECEDOR, M.ID_CLASSIFICACAO_FISCAL\n"
      "  FROM ZELTA_MAT.MATERIAL_FORNECEDOR MF\n"
      "  JOIN ZELTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL\n"
      "  JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = MF.CODIGO_FORNECEDOR\n"
      " WHERE MF.CODIGO_MATERIAL_FORNECEDOR IN (:PRODUTO, :DIGITOS) AND F.CGC = :CGC\n"
      " ORDER BY CASE WHEN MF.CODIGO_MATERIAL_FORNECEDOR = :PRODUTO THEN 0 ELSE 1 END,\n"
      "          CASE WHEN MF.CODIGO_FORNECEDOR = :FORNECEDOR THEN 0 ELSE 1 END,\n"
      "          NVL(MF.SEQUENCIAL_MATERIAL_FORNECEDOR, 0) DESC, MF.CODIGO_FORNECEDOR DESC,\n"
      "          MF.CODIGO_MATERIAL");
  q.ParamByName("PRODUTO")->SetAsString(codigoProduto);
  // The bookings learn a code by its digits: "AB-123" is found again as "123".
  const std::string digitos = ApenasDigitos(codigoProduto);
  q.ParamByName("DIGITOS")->SetAsString(digitos.empty() ? codigoProduto : digitos);
  q.ParamByName("CGC")->SetAsString(cnpjEmitente);
  q.ParamByName("FORNECEDOR")->SetAsFloat(fornecedorNota);
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  ProdutoAprendido p;
  p.material = rtl::FormatFloat("0", q.FieldByName("CODIGO_MATERIAL")->AsFloat());
  p.fornecedor = q.FieldByName("CODIGO_FORNECEDOR")->AsFloat();
  const rtl::Variant c = q.FieldByName("ID_CLASSIFICACAO_FISCAL")->Value();
  p.classificacaoFiscal = c.IsNull() ? 0 : static_cast<int>(c.AsFloat());
  return p;
}

std::optional<std::string> UltimaSituacaoIpi(data::TDatabase& db, double fornecedor,
                                             const std::string& material, double natureza) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT I.SITUACAO_TRIBUTARIA_IPI\n"
      "  FROM ZELTA_MAT.ITEM_ENTRADA I\n"
      "  JOIN ZELTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA\n"
      " WHERE N.CODIGO_FORNECEDOR = :FORNECEDOR AND I.CODIGO_MATERIAL = :MATERIAL\n"
      "   AND I.CODIGO_NATUREZA_OPERACAO = :NATUREZA\n"
      " ORDER BY N.DATA_ENTRADA DESC, I.SEQUENCIAL_ITEM_ENTRADA DESC");
  q.ParamByName("FORNECEDOR")->SetAsFloat(fornecedor);
  q.ParamByName("MATERIAL")->SetAsFloat(ValorXml(material).value_or(0));
  q.ParamByName("NATUREZA")->SetAsFloat(natureza);
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  return Txt(q.FieldByName("SITUACAO_TRIBUTARIA_IPI")->Value());
}

std::optional<ParametroImportCTe> BuscaParametroImportCTe(data::TDatabase& db, double categoria,
                                                          const std::string& descricao) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT P.*, M.ID_CLASSIFICACAO_FISCAL\n"
      "  FROM ZELTA_MAT.PARAMETRO_IMPORT_XML_CTE P\n"
      "  JOIN ZELTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
      " WHERE P.SEQUENCIAL_CATEGORIA_ENTRADA = :P_SEQUENCIAL_CATEGORIA\n"
      "   AND UPPER(P.MATERIAL_DESCRICAO_DE) = UPPER(:P_MATERIAL)\n"
      " ORDER BY P.ID_PARAMETRO_IMPORT_XML_CTE");
  q.ParamByName("P_SEQUENCIAL_CATEGORIA")->SetAsFloat(categoria);
  q.ParamByName("P_MATERIAL")->SetAsString(descricao);
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  ParametroImportCTe p;
  p.material = rtl::FormatFloat("0", q.FieldByName("CODIGO_MATERIAL")->AsFloat());
  p.descricao = Txt(q.FieldByName("MATERIAL_DESCRICAO_DE")->Value());
  p.unidade = Txt(q.FieldByName("UNIDADE_MEDIDA")->Value());
  const rtl::Variant c = q.FieldByName("ID_CLASSIFICACAO_FISCAL")->Value();
  p.classificacaoFiscal = c.IsNull() ? 0 : static_cast<int>(c.AsFloat());
  p.cstIcms = Txt(q.FieldByName("CST_ICMS")->Value());
  p.cstIpi = Txt(q.FieldByName("CST_IPI")->Value());
  p.cstPisCofins = Txt(q.FieldByName("CST_PIS_COFINS")->Value());
  p.aliquotaIcms = q.FieldByName("ALIQUOTA_ICMS")->Value();
  p.aliquotaIpi = q.FieldByName("ALIQUOTA_IPI")->Value();
  p.aliquotaPis = q.FieldByName("ALIQUOTA_PIS")->Value();
  p.aliquotaCofins = q.FieldByName("ALIQUOTA_COFINS")->Value();
  return p;
}

// -------------------------------------------------------------------------- item rows

void LinhaMapeamento::Edita() {
  if (t_.State() != data::dsEdit && t_.State() != data::dsInsert) t_.Edit();
}

data::TField* LinhaMapeamento::F(const char* campo) {
  Edita();
  return t_.FieldByName(campo);
}

void LinhaMapeamento::Texto(const char* campo, const std::string& valor) {
  F(campo)->SetAsString(valor);
}

void LinhaMapeamento::Numero(const char* campo, double valor) {
  F(campo)->SetAsFloat(valor);
}

void LinhaMapeamento::Decimal(const char* campo, const std::string& valor) {
  if (rtl::Trim(valor).empty())
    F(campo)->Clear();
  else
    Numero(campo, NumeroDocumento(valor));
}

void LinhaMapeamento::SeHouver(const char* campo, const std::string& valor) {
  if (!valor.empty()) Decimal(campo, valor);
}

void LinhaMapeamento::Elemento(const char* campo, const rtl::Variant& v) {
  data::TField* f = F(campo);
  if (v.IsNull() || rtl::Trim(v.AsString()).empty())
    f->Clear();
  else if (f->DataType() == data::ftString)
    f->SetAsString(v.AsString());
  else
    f->SetAsFloat(v.AsFloat());
}

double LinhaMapeamento::Valor(const char* campo) const {
  return Num(t_.FieldByName(campo)->Value());
}

void LinhaMapeamento::Grava() {
  if (t_.State() == data::dsEdit || t_.State() == data::dsInsert) t_.Post();
}

DesenhoUnico::DesenhoUnico(data::TMemoryTable& t) : t_(t) {
  t_.DisableControls();
}
DesenhoUnico::~DesenhoUnico() {
  t_.EnableControls();
}

}  // namespace importacaoxml
