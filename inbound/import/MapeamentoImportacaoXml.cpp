#include "inbound/import/MapeamentoImportacaoXml.h"
#include "frame/Rotinas.h"

#include "inbound/import/CamposImportacaoXml.h"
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

// The groups of one NF-e ICMS node that carry each output; nullptr where the group has none.
template <class G>
void Icms(G* g, TextosIcms& s, bool aliquota, bool st, bool reducao, bool reducaoST) {
  if (aliquota) {
    s.Aliquota = g->pICMS();
    s.Base = g->vBC();
    s.Valor = g->vICMS();
  }
  if constexpr (requires { g->vICMSST(); }) {
    if (st) {
      s.AliquotaST = g->pICMSST();
      s.BaseST = g->vBCST();
      s.ValorST = g->vICMSST();
    }
  }
  if constexpr (requires { g->pRedBCST(); }) {
    if (reducaoST) s.ReducaoST = g->pRedBCST();
  }
  if constexpr (requires { g->pRedBC(); }) {
    if (reducao) s.Reducao = g->pRedBC();
  }
}

}  // namespace

void retornaIcmsNFe(procNFe_v400::IXMLICMS* icms, TextosIcms& s) {
  s = TextosIcms{};
  if (!icms) return;
  auto normal = [&s](auto* g) {
    if (g->CST().empty()) return false;
    s.Codigo = g->orig() + g->CST();
    return true;
  };
  auto simples = [&s](auto* g) {
    if (g->CSOSN().empty()) return false;
    s.Codigo = g->CSOSN();
    return true;
  };
  if (auto* g = icms->ICMS00(); normal(g)) return Icms(g, s, true, false, false, false);
  if (auto* g = icms->ICMS10(); normal(g)) return Icms(g, s, true, true, false, true);
  if (auto* g = icms->ICMS20(); normal(g)) return Icms(g, s, true, false, true, false);
  if (auto* g = icms->ICMS30(); normal(g)) {
    s.AliquotaST = g->pICMSST();
    s.BaseST = g->vBCST();
    s.ValorST = g->vICMSST();
    s.ReducaoST = g->pRedBCST();
    return;
  }
  if (auto* g = icms->ICMS40(); normal(g)) {
    s.Valor = g->vICMSDeson();
    return;
  }
  if (auto* g = icms->ICMS51(); normal(g)) return Icms(g, s, true, false, false, false);
  if (auto* g = icms->ICMS60(); normal(g)) return;
  if (auto* g = icms->ICMS70(); normal(g)) return Icms(g, s, true, true, true, true);
  if (auto* g = icms->ICMS90(); normal(g)) return Icms(g, s, true, true, false, true);
  if (auto* g = icms->ICMSSN101(); simples(g)) {
    s.Aliquota = g->pCredSN();
    s.Valor = g->vCredICMSSN();
    return;
  }
  if (auto* g = icms->ICMSSN102(); simples(g)) return;
  if (auto* g = icms->ICMSSN201(); simples(g)) {
    s.Aliquota = g->pCredSN();
    s.Valor = g->vCredICMSSN();
    return;
  }
  if (auto* g = icms->ICMSSN202(); simples(g)) return;
  if (auto* g = icms->ICMSSN500(); simples(g)) {
    s.Base = g->vBCSTRet();
    s.BaseST = g->vICMSSTRet();
    return;
  }
  // The last group is taken with whatever code it has.
  auto* g = icms->ICMSSN900();
  s.Codigo = g->CSOSN();
  Icms(g, s, true, true, false, true);
}

void retornaIcmsCTe(procCTe_v200::IXMLTImp* icms, TextosIcms& s) {
  s = TextosIcms{};
  if (!icms) return;
  if (auto* g = icms->ICMS00(); !g->CST().empty()) {
    s.Codigo = g->CST();
    s.Aliquota = g->pICMS();
    s.Base = g->vBC();
    s.Valor = g->vICMS();
  } else if (auto* g20 = icms->ICMS20(); !g20->CST().empty()) {
    s.Codigo = g20->CST();
    s.Aliquota = g20->pICMS();
    s.Base = g20->vBC();
    s.Valor = g20->vICMS();
  } else if (auto* g45 = icms->ICMS45(); !g45->CST().empty()) {
    s.Codigo = g45->CST();
    s.Aliquota = s.Base = s.Valor = "0";
  } else if (auto* g60 = icms->ICMS60(); !g60->CST().empty()) {
    s.Codigo = g60->CST();
  } else if (auto* g90 = icms->ICMS90(); !g90->CST().empty()) {
    s.Codigo = g90->CST();
    s.Aliquota = g90->pICMS();
    s.Base = g90->vBC();
    s.Valor = g90->vICMS();
    s.AliquotaST = g90->pRedBC();
    s.BaseST = g90->vBC();
    s.ValorST = g90->vCred();
  }
}

void retornaIpi(procNFe_v400::IXMLTIpi* ipi, TextosImposto& s) {
  s = TextosImposto{};
  if (!ipi) return;
  if (auto* nt = ipi->IPINT(); !nt->CST().empty()) {
    s.Codigo = nt->CST();
  } else if (auto* t = ipi->IPITrib(); !t->CST().empty()) {
    s.Codigo = t->CST();
    s.Aliquota = t->pIPI();
    s.Base = t->vBC();
    s.Valor = t->vIPI();
  }
}

void retornaCofins(procNFe_v400::IXMLCOFINS* cofins, TextosImposto& s) {
  s = TextosImposto{};
  if (!cofins) return;
  if (auto* a = cofins->COFINSAliq(); !a->CST().empty()) {
    s = {a->CST(), a->pCOFINS(), a->vBC(), a->vCOFINS()};
  } else if (auto* nt = cofins->COFINSNT(); !nt->CST().empty()) {
    s.Codigo = nt->CST();
  } else if (auto* o = cofins->COFINSOutr(); !o->CST().empty()) {
    s = {o->CST(), o->pCOFINS(), o->vBC(), o->vCOFINS()};
  } else if (auto* q = cofins->COFINSQtde(); !q->CST().empty()) {
    s.Codigo = q->CST();
    s.Valor = q->vCOFINS();
  }
}

void retornaPis(procNFe_v400::IXMLPIS* pis, TextosImposto& s) {
  s = TextosImposto{};
  if (!pis) return;
  if (auto* a = pis->PISAliq(); !a->CST().empty()) {
    s = {a->CST(), a->pPIS(), a->vBC(), a->vPIS()};
  } else if (auto* nt = pis->PISNT(); !nt->CST().empty()) {
    s.Codigo = nt->CST();
  } else if (auto* o = pis->PISOutr(); !o->CST().empty()) {
    s = {o->CST(), o->pPIS(), o->vBC(), o->vPIS()};
  } else if (auto* q = pis->PISQtde(); !q->CST().empty()) {
    s.Codigo = q->CST();
    s.Valor = q->vPIS();
  }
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
  return ChavesDeParaItem(det->prod()->CFOP(), icms.Codigo, ipi.Codigo, pis.Codigo,
                          cofins.Codigo);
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
  return {"ZELTA_MAT.DEPARA_ST_PIS_COFINS", "CODIGO_ST_PIS_COFINS_DE",
          "CODIGO_ST_PIS_COFINS_PARA"};
}

}  // namespace

std::optional<std::string> BuscaDePara(data::TDatabase& db, TabelaDePara tabela,
                                       double categoria, const std::string& chave) {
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
  return DeParaPisCofins{Txt(q.FieldByName("PARA")->Value()), num("ALIQ_PIS"),
                         num("ALIQ_COFINS")};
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

}  // namespace importacaoxml
