#include "edoc/textexport/ExportaNFeTextoRegistros.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "platform/data/DB.h"
#include "platform/rtl/Exceptions.h"

namespace nfetexto {

namespace {

std::string Maiusculas(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

std::string Aparado(const std::string& s) {
  const auto ini = s.find_first_not_of(" \t\r\n");
  if (ini == std::string::npos) return {};
  return s.substr(ini, s.find_last_not_of(" \t\r\n") - ini + 1);
}

// A situation code compared as a number; a code that is none stops the run.
int Inteiro(const std::string& texto) {
  const std::string t = Aparado(texto);
  if (t.empty() ||
      !std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c); }))
    throw rtl::EConvertError("'" + texto + "' is not a valid integer value");
  return std::stoi(t);
}

// Writes records: tag, each field followed by "|", CR.
class TRegistros {
 public:
  explicit TRegistros(std::string& saida) : s_(saida) {}
  void operator()(const std::string& tag, const TLinha& l,
                  std::initializer_list<std::string_view> campos) {
    s_ += tag;
    s_ += '|';
    for (std::string_view c : campos) {
      s_ += l[c];
      s_ += '|';
    }
    s_ += '\r';
  }
  void Valores(const std::string& tag, std::initializer_list<std::string> valores) {
    s_ += tag;
    s_ += '|';
    for (const std::string& v : valores) {
      s_ += v;
      s_ += '|';
    }
    s_ += '\r';
  }

 private:
  std::string& s_;
};

}  // namespace

TLinha::TLinha(std::initializer_list<std::pair<std::string, std::string>> valores) {
  for (const auto& [c, v] : valores) Define(c, v);
}

void TLinha::Define(const std::string& coluna, const std::string& valor) {
  valores_[Maiusculas(coluna)] = valor;
}

const std::string& TLinha::operator[](std::string_view coluna) const {
  auto it = valores_.find(Maiusculas(coluna));
  if (it == valores_.end()) throw rtl::Exception("Field '" + std::string(coluna) + "' not found");
  return it->second;
}

bool TLinha::Tem(std::string_view coluna) const {
  return valores_.count(Maiusculas(coluna)) != 0;
}

TLinha TLinha::Da(const data::TDataSet& consulta) {
  TLinha l;
  const data::TFields& campos = consulta.Fields();
  for (int i = 0; i < campos.Count(); ++i) {
    const data::TField* f = campos[i];
    l.valores_[Maiusculas(f->FieldName())] = f->IsNull() ? std::string() : f->AsString();
  }
  return l;
}

bool TipoSaida(const std::string& tpnf) {
  return tpnf == "F" || tpnf == "A" || tpnf == "DE";
}

bool TipoValido(const std::string& tpnf) {
  return TipoSaida(tpnf) || tpnf == "DS" || tpnf == "FE" || tpnf == "ES" || tpnf == "EC";
}

std::string CabecalhoArquivo(int quantidade) {
  return "NOTA FISCAL|" + std::to_string(quantidade) + "|\r";
}

std::string RegistrosItem(const TLinha& i, int numero) {
  std::string s;
  TRegistros r(s);
  r.Valores("H", {std::to_string(numero), i["infAdProd"]});
  r("I", i,
    {"cProd", "cEAN", "xProd", "NCM", "EX_TIPI", "genero", "CFOP", "uCom", "qCom", "vUnCom",
     "vProd", "cEANtrib", "uTrib", "qTrib", "vUnTrib", "vFrete", "vSeg", "vDesc"});
  r.Valores("M", {});
  r.Valores("N", {});

  const std::string tagN = "N" + i["TAG_N"];
  const std::string& cst = i["CST"];
  if (cst == "00")
    r(tagN, i, {"orig", "CST", "modBC", "vBC", "pICMS", "vICMS"});
  else if (cst == "10")
    r(tagN, i,
      {"orig", "CST", "modBC", "vBC", "pICMS", "vICMS", "modBCST", "pMVast", "pRedBCST", "vBCST",
       "pICMSST", "vICMSST"});
  else if (cst == "20" || cst == "51")
    r(tagN, i, {"orig", "CST", "modBC", "pRedBC", "vBC", "pICMS", "vICMS"});
  else if (cst == "30")
    r(tagN, i, {"orig", "CST", "modBCST", "pMVast", "pRedBCST", "vBCST", "pICMSST", "vICMSST"});
  else if (cst == "60")
    r(tagN, i, {"orig", "CST", "vBCST", "vICMSST"});
  else if (cst == "70" || cst == "90")
    r(tagN, i,
      {"orig", "CST", "modBC", "pRedBC", "vBC", "pICMS", "vICMS", "modBCST", "pMVast", "pRedBCST",
       "vBCST", "pICMSST", "vICMSST"});
  else {
    // 40, 41 and 50 carry the code alone; so does any code the layout has no list for,
    // once it is known to be a number.
    Inteiro(cst);
    r(tagN, i, {"orig", "CST"});
  }

  if (i["CRIA_TAG_O"] == "SIM") {
    r("O", i, {"clEnq", "CNPJProd", "cSelo", "qSelo", "cEnq"});
    const int ipi = Inteiro(i["CST_IPI"]);
    const bool tributado = ipi == 0 || ipi == 49 || ipi == 50 || ipi == 99;
    if (tributado) {
      r("O" + i["TAG_O07_O08"], i, {"CST_IPI", "vIPI"});
      r("O10", i, {"vBCIPI", "pIPI"});
    } else {
      r("O" + i["TAG_O07_O08"], i, {"CST_IPI"});
    }
  }

  r.Valores("Q", {});
  const int pis = Inteiro(i["CST_PIS"]);
  const std::string tagQ = "Q" + i["TAG_Q"];
  if (pis == 1 || pis == 2)
    r(tagQ, i, {"CST_PIS", "vBC_PIS", "pPIS", "vPIS"});
  else if (pis == 3)
    r(tagQ, i, {"CST_PIS", "qBCProd", "vAliqProd", "vPIS"});
  else if (pis == 99) {
    r(tagQ, i, {"CST_PIS", "vPIS"});
    r("Q07", i, {"vBC_PIS", "pPIS"});
  } else
    r(tagQ, i, {"CST_PIS"});
  if (pis != 7) {
    r("R", i, {"vPIS"});
    r("R02", i, {"vBC_PIS", "pPIS"});
  }

  r.Valores("S", {});
  const int cofins = Inteiro(i["CST_CONFINS"]);
  const std::string tagS = "S" + i["TAG_S"];
  if (cofins == 1 || cofins == 2)
    r(tagS, i, {"CST_CONFINS", "vBC_COFINS", "pCOFINS", "vCOFINS"});
  else if (cofins == 3)
    r(tagS, i, {"CST_CONFINS", "qBCProd_COFINS", "vAliqProd_COFINS", "vCOFINS"});
  else if (cofins == 99) {
    r(tagS, i, {"CST_CONFINS", "vCOFINS"});
    r("S07", i, {"vBC_COFINS", "pCOFINS"});
  } else
    r(tagS, i, {"CST_CONFINS"});
  return s;
}

std::string RegistrosNota(const TNotaTexto& n, const std::string& tpnf) {
  const TLinha& l = n.nota;
  std::string s;
  TRegistros r(s);
  r("A", l, {"versao", "id"});
  r.Valores("B", {l["cUF"], l["cNF"], l["natOp"], l["indPag"], l["mod"], l["serie"], n.numero,
                  l["dEmi"], l["dSaiEnt"], l["tpNF"], l["cMunFG"], l["tpImp"], l["tpEmis"],
                  l["cDV"], l["tpAmb"], l["finNFe"], l["procEmi"], l["verProc"]});
  if (tpnf == "A" || tpnf == "DE" || tpnf == "DS")
    for (const TLinha& ref : n.referencias) {
      if (!Aparado(ref["refNFe"]).empty())
        r("B13", ref, {"refNFe"});
      else
        r("B14", ref, {"cUF", "AAMM", "CNPJ", "mod", "serie", "nNF"});
    }
  r("C", l, {"xNome", "xFant", "IE", "IEST", "IM", "CNAE"});
  r("C02", l, {"CNPJ"});
  r("C05", l,
    {"xLgr", "nro", "xCpl", "xBairro", "cMun", "xMun", "UF", "CEP", "cPais", "xPais", "fone"});
  r("E", l, {"xNomedest", "IEdest", "ISUF"});
  r("E" + l["TAG_E02_03"], l, {"CNPJdest"});
  r("E05", l,
    {"xLgrdest", "nrodest", "xCpldest", "xBairrodest", "cMundest", "xMundest", "UFdest", "CEPdest",
     "cPaisdest", "xPaisdest", "fonedest"});
  if (tpnf == "F" && !Aparado(l["sequencial_local_entrega"]).empty())
    r("G", l,
      {"CNPJentr", "xLgrentr", "nroentr", "xCplentr", "xBairroentr", "cMunentr", "xMunentr",
       "UFentr"});
  int numero = 0;
  for (const TLinha& item : n.itens) s += RegistrosItem(item, ++numero);
  r.Valores("W", {});
  r("W02", l,
    {"vBC_ICMS", "vICMS", "vBCST_ICMS", "vST", "vProd", "vFrete", "vSeg", "vDesc", "vII", "vIPI",
     "vPIS", "vCOFINS", "vOutro", "vNF"});
  r("X", l, {"modFrete"});
  const std::string& ie = l["IE_TRANS"];
  r.Valores("X03", {l["xNome_TRANS"], ie == "ISENTO" ? std::string(" ") : ie, l["xEnder_TRANS"],
                    l["UF_TRANS"], l["xMun_TRANS"]});
  s += l["CPF_CNPJ_TRANS"] + "|\r";
  r("X18", l, {"placa", "UF_placa", "RNTC"});
  r("X26", l, {"qVol", "esp", "marca", "nVol", "pesoL", "pesoB"});
  if (tpnf == "F") r("X33", l, {"nLacre"});
  if (tpnf == "F" || tpnf == "A") {
    r.Valores("Y", {});
    if (n.titulos.empty())
      r.Valores("Y02", {"", "", "", ""});
    else
      r("Y02", n.titulos.front(), {"NFAT", "VOrig", "VDesc", "VLiq"});
    for (const TLinha& t : n.titulos) r("Y07", t, {"NDup", "DVenc", "VDup"});
  }
  r.Valores("Z", {l["infAdFisco"], l["infCpl"] + n.complemento});
  return s;
}

}  // namespace nfetexto
