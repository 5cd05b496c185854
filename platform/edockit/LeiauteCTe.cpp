#include "platform/edockit/LeiauteCTe.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/XmlDom.h"

namespace edockit {

namespace {

// The groups of infCTe in schema order: "name{...}" a group, a trailing "*" a group that
// repeats under its parent; every other name an element of its group.
constexpr const char* kEsquemaInfCTe =
    "ide{cUF cCT CFOP natOp forPag mod serie nCT dhEmi tpImp tpEmis cDV tpAmb tpCTe procEmi "
    "verProc indGlobalizado cMunEnv xMunEnv UFEnv modal tpServ cMunIni xMunIni UFIni cMunFim "
    "xMunFim UFFim retira xDetRetira indIEToma toma3{toma} toma4{toma CNPJ CPF IE xNome xFant "
    "fone enderToma{xLgr nro xCpl xBairro cMun xMun CEP UF cPais xPais} email} dhCont xJust} "
    "compl{xCaracAd xCaracSer xEmi xObs ObsCont*{xTexto} ObsFisco*{xTexto}} "
    "emit{CNPJ CPF IE IEST xNome xFant enderEmit{xLgr nro xCpl xBairro cMun xMun CEP UF fone} "
    "CRT} "
    "rem{CNPJ CPF IE xNome xFant fone enderReme{xLgr nro xCpl xBairro cMun xMun CEP UF cPais "
    "xPais} email} "
    "exped{CNPJ CPF IE xNome fone enderExped{xLgr nro xCpl xBairro cMun xMun CEP UF cPais xPais} "
    "email} "
    "receb{CNPJ CPF IE xNome fone enderReceb{xLgr nro xCpl xBairro cMun xMun CEP UF cPais xPais} "
    "email} "
    "dest{CNPJ CPF IE xNome fone ISUF enderDest{xLgr nro xCpl xBairro cMun xMun CEP UF cPais "
    "xPais} email} "
    "vPrest{vTPrest vRec Comp*{xNome vComp}} "
    "imp{ICMS{ICMS00{CST vBC pICMS vICMS} ICMS20{CST pRedBC vBC pICMS vICMS vICMSDeson cBenef} "
    "ICMS45{CST vICMSDeson cBenef} ICMS60{CST vBCSTRet vICMSSTRet pICMSSTRet vCred vICMSDeson "
    "cBenef} ICMS90{CST pRedBC vBC pICMS vICMS vCred vICMSDeson cBenef} ICMSOutraUF{CST "
    "pRedBCOutraUF vBCOutraUF pICMSOutraUF vICMSOutraUF vICMSDeson cBenef} ICMSSN{CST indSN}} "
    "vTotTrib infAdFisco ICMSUFFim{vBCUFFim pFCPUFFim pICMSUFFim pICMSInter vFCPUFFim vICMSUFFim "
    "vICMSUFIni}} "
    "infCTeNorm{infCarga{vCarga proPred xOutCat infQ*{cUnid tpMed qCarga} vCargaAverb} "
    "infDoc{infNF*{nRoma nPed mod serie nDoc dEmi vBC vICMS vBCST vST vProd vNF nCFOP nPeso PIN "
    "dPrev} infNFe*{chave PIN dPrev} infOutros*{tpDoc descOutros nDoc dEmi vDocFisc dPrev}} "
    "docAnt{emiDocAnt*{CNPJ CPF IE UF xNome idDocAnt*{idDocAntEle*{chCTe}}}} "
    "seg*{respSeg xSeg nApol nAver vCarga} "
    "infModal{rodo{RNTRC dPrev lota CIOT valePed*{CNPJForn nCompra CNPJPg} veic*{cInt RENAVAM "
    "placa tara capKG capM3 tpProp tpVeic tpRod tpCar UF prop{CPF CNPJ RNTRC xNome IE UF "
    "tpProp}} moto*{xNome CPF}}} "
    "cobr{fat{nFat vOrig vDesc vLiq}} "
    "infCteSub{chCte refCteAnu tomaICMS{refNFe refNF refCte} indAlteraToma} "
    "infServVinc{infCTeMultimodal*{chCTeMultimodal}}} "
    "infCteComp*{chCTe vPresComp{vTPrest compComp*{xNome vComp}}} "
    "infRespTec{CNPJ xContato email fone idCSRT hashCSRT}";

struct NoEsquema {
  std::string nome;
  bool grupo = false;
  bool repete = false;
  std::vector<NoEsquema> filhos;
  const NoEsquema* Filho(const std::string& n) const {
    for (const NoEsquema& f : filhos)
      if (f.nome == n) return &f;
    return nullptr;
  }
  int Posicao(const std::string& n) const {
    for (size_t i = 0; i < filhos.size(); ++i)
      if (filhos[i].nome == n) return static_cast<int>(i);
    return -1;
  }
};

NoEsquema LeEsquema() {
  NoEsquema raiz;
  raiz.nome = "infCTe";
  raiz.grupo = true;
  std::vector<NoEsquema*> pilha{&raiz};
  const std::string texto = kEsquemaInfCTe;
  size_t i = 0;
  while (i < texto.size()) {
    if (texto[i] == ' ') {
      ++i;
    } else if (texto[i] == '}') {
      pilha.pop_back();
      ++i;
    } else {
      size_t fim = texto.find_first_of(" {}", i);
      if (fim == std::string::npos) fim = texto.size();
      NoEsquema no;
      no.nome = texto.substr(i, fim - i);
      if (!no.nome.empty() && no.nome.back() == '*') {
        no.repete = true;
        no.nome.pop_back();
      }
      NoEsquema* pai = pilha.back();
      pai->filhos.push_back(std::move(no));
      i = fim;
      if (i < texto.size() && texto[i] == '{') {
        pai->filhos.back().grupo = true;
        pilha.push_back(&pai->filhos.back());
        ++i;
      }
    }
  }
  return raiz;
}

const NoEsquema& Esquema() {
  static const NoEsquema raiz = LeEsquema();
  return raiz;
}

// Where a block's instance goes (relative to infCTe; a block inside another block is relative
// to that block's instance) and where each of its fields goes (relative to the instance; "@x"
// an attribute). Fields are named "<element>_<number>" as the text writes them, compared
// without letter case.
struct TBlocoCTe {
  const char* bloco;  // the word after "incluir"/"salvar"
  const char* dentroDe;  // the enclosing block, or "" for infCTe
  const char* caminho;   // path of the repeated group the block opens; "" for infCTe itself
  std::vector<std::pair<const char*, const char*>> campos;
};

const std::vector<TBlocoCTe>& Blocos() {
  static const std::vector<TBlocoCTe> blocos = {
      {"CTe",
       "",
       "",
       {{"versao_2", "@versao"},
        {"id_3", "@Id"},
        {"cuf_5", "ide/cUF"},
        {"cct_6", "ide/cCT"},
        {"cfop_7", "ide/CFOP"},
        {"natop_8", "ide/natOp"},
        {"forpag_9", "ide/forPag"},
        {"mod_10", "ide/mod"},
        {"serie_11", "ide/serie"},
        {"nct_12", "ide/nCT"},
        {"dhemi_13", "ide/dhEmi"},
        {"tpimp_14", "ide/tpImp"},
        {"tpemis_15", "ide/tpEmis"},
        {"cdv_16", "ide/cDV"},
        {"tpamb_17", "ide/tpAmb"},
        {"tpcte_18", "ide/tpCTe"},
        {"procemi_19", "ide/procEmi"},
        {"verproc_20", "ide/verProc"},
        {"cmunenv_672", "ide/cMunEnv"},
        {"xmunenv_673", "ide/xMunEnv"},
        {"ufenv_674", "ide/UFEnv"},
        {"modal_25", "ide/modal"},
        {"modal_28", "ide/modal"},
        {"tpserv_26", "ide/tpServ"},
        {"tpserv_29", "ide/tpServ"},
        {"cmunini_27", "ide/cMunIni"},
        {"ufini_29", "ide/UFIni"},
        {"ufini_34", "ide/UFIni"},
        {"cmunfim_30", "ide/cMunFim"},
        {"xmunfim_31", "ide/xMunFim"},
        {"uffim_32", "ide/UFFim"},
        {"uffim_35", "ide/UFFim"},
        {"retira_33", "ide/retira"},
        {"indietoma_1406", "ide/indIEToma"},
        {"toma_36", "ide/toma3/toma"},
        {"toma_38", "ide/toma4/toma"},
        {"cnpj_39", "ide/toma4/CNPJ"},
        {"cpf_40", "ide/toma4/CPF"},
        {"ie_41", "ide/toma4/IE"},
        {"xnome_42", "ide/toma4/xNome"},
        {"xfant_43", "ide/toma4/xFant"},
        {"fone_44", "ide/toma4/fone"},
        {"xlgr_45", "ide/toma4/enderToma/xLgr"},
        {"xlgr_46", "ide/toma4/enderToma/xLgr"},
        {"nro_47", "ide/toma4/enderToma/nro"},
        {"xcpl_48", "ide/toma4/enderToma/xCpl"},
        {"xbairro_49", "ide/toma4/enderToma/xBairro"},
        {"cmun_50", "ide/toma4/enderToma/cMun"},
        {"xmun_51", "ide/toma4/enderToma/xMun"},
        {"cep_52", "ide/toma4/enderToma/CEP"},
        {"uf_53", "ide/toma4/enderToma/UF"},
        {"cpais_54", "ide/toma4/enderToma/cPais"},
        {"xpais_55", "ide/toma4/enderToma/xPais"},
        {"email_601", "ide/toma4/email"},
        {"dhcont_602", "ide/dhCont"},
        {"xjust_603", "ide/xJust"},
        {"xobs_87", "compl/xObs"},
        {"cnpj_80", "emit/CNPJ"},
        {"ie_81", "emit/IE"},
        {"xnome_82", "emit/xNome"},
        {"uf_89", "emit/enderEmit/UF"},
        {"crt_1573", "emit/CRT"},
        {"cnpj_95", "rem/CNPJ"},
        {"xnome_97", "rem/xNome"},
        {"cnpj_166", "exped/CNPJ"},
        {"xnome_168", "exped/xNome"},
        {"cnpj_183", "receb/CNPJ"},
        {"xnome_185", "receb/xNome"},
        {"cnpj_200", "dest/CNPJ"},
        {"xnome_202", "dest/xNome"},
        {"vtprest_227", "vPrest/vTPrest"},
        {"vrec_228", "vPrest/vRec"},
        {"cst_609", "imp/ICMS/ICMS00/CST"},
        {"vbc_610", "imp/ICMS/ICMS00/vBC"},
        {"picms_611", "imp/ICMS/ICMS00/pICMS"},
        {"vicms_612", "imp/ICMS/ICMS00/vICMS"},
        {"cst_613", "imp/ICMS/ICMS20/CST"},
        {"predbc_614", "imp/ICMS/ICMS20/pRedBC"},
        {"vbc_615", "imp/ICMS/ICMS20/vBC"},
        {"picms_616", "imp/ICMS/ICMS20/pICMS"},
        {"vicms_617", "imp/ICMS/ICMS20/vICMS"},
        {"vicmsdeson_522", "imp/ICMS/ICMS20/vICMSDeson"},
        {"cbenef_523", "imp/ICMS/ICMS20/cBenef"},
        {"cst_618", "imp/ICMS/ICMS45/CST"},
        {"vicmsdeson_524", "imp/ICMS/ICMS45/vICMSDeson"},
        {"cbenef_525", "imp/ICMS/ICMS45/cBenef"},
        {"cst_619", "imp/ICMS/ICMS60/CST"},
        {"vbcstret_620", "imp/ICMS/ICMS60/vBCSTRet"},
        {"vicmsstret_621", "imp/ICMS/ICMS60/vICMSSTRet"},
        {"picmsstret_622", "imp/ICMS/ICMS60/pICMSSTRet"},
        {"vicmsdeson_526", "imp/ICMS/ICMS60/vICMSDeson"},
        {"cbenef_527", "imp/ICMS/ICMS60/cBenef"},
        {"cst_624", "imp/ICMS/ICMS90/CST"},
        {"predbc_625", "imp/ICMS/ICMS90/pRedBC"},
        {"vbc_626", "imp/ICMS/ICMS90/vBC"},
        {"picms_627", "imp/ICMS/ICMS90/pICMS"},
        {"vicms_628", "imp/ICMS/ICMS90/vICMS"},
        {"vicmsdeson_528", "imp/ICMS/ICMS90/vICMSDeson"},
        {"cbenef_529", "imp/ICMS/ICMS90/cBenef"},
        {"cst_630", "imp/ICMS/ICMSOutraUF/CST"},
        {"predbcoutrauf_631", "imp/ICMS/ICMSOutraUF/pRedBCOutraUF"},
        {"vbcoutrauf_632", "imp/ICMS/ICMSOutraUF/vBCOutraUF"},
        {"picmsoutrauf_633", "imp/ICMS/ICMSOutraUF/pICMSOutraUF"},
        {"vicmsoutrauf_634", "imp/ICMS/ICMSOutraUF/vICMSOutraUF"},
        {"vicmsdeson_530", "imp/ICMS/ICMSOutraUF/vICMSDeson"},
        {"cbenef_531", "imp/ICMS/ICMSOutraUF/cBenef"},
        // The simplified regime writes its own situation code with the flag.
        {"indsn_635", "imp/ICMS/ICMSSN/indSN"},
        {"infadfisco_267", "imp/infAdFisco"},
        {"vbcuffim_676", "imp/ICMSUFFim/vBCUFFim"},
        {"pfcpuffim_677", "imp/ICMSUFFim/pFCPUFFim"},
        {"picmsuffim_678", "imp/ICMSUFFim/pICMSUFFim"},
        {"picmsinter_679", "imp/ICMSUFFim/pICMSInter"},
        {"vicmsuffim_681", "imp/ICMSUFFim/vICMSUFFim"},
        {"vicmsufini_682", "imp/ICMSUFFim/vICMSUFIni"},
        {"vfcpuffim_683", "imp/ICMSUFFim/vFCPUFFim"},
        {"vcarga_671", "infCTeNorm/infCarga/vCarga"},
        {"propred_271", "infCTeNorm/infCarga/proPred"},
        {"versaomodal_636", "infCTeNorm/infModal/@versaoModal"},
        {"rntrc_305", "infCTeNorm/infModal/rodo/RNTRC"},
        {"dprev_306", "infCTeNorm/infModal/rodo/dPrev"},
        {"lota_307", "infCTeNorm/infModal/rodo/lota"},
        {"ciot_1001", "infCTeNorm/infModal/rodo/CIOT"},
        {"nfat_637", "infCTeNorm/cobr/fat/nFat"},
        {"vorig_638", "infCTeNorm/cobr/fat/vOrig"},
        {"vdesc_639", "infCTeNorm/cobr/fat/vDesc"},
        {"vliq_640", "infCTeNorm/cobr/fat/vLiq"},
        {"chcte_452", "infCTeNorm/infCteSub/chCte"},
        {"refcteanu_465", "infCTeNorm/infCteSub/refCteAnu"},
        {"refnfe_454", "infCTeNorm/infCteSub/tomaICMS/refNFe"},
        {"refcte_463", "infCTeNorm/infCteSub/tomaICMS/refCte"},
        {"indalteratoma_1412", "infCTeNorm/infCteSub/indAlteraToma"},
        {"cnpj_471", "infRespTec/CNPJ"},
        {"xcontato_472", "infRespTec/xContato"},
        {"email_473", "infRespTec/email"},
        {"fone_474", "infRespTec/fone"},
        {"idcsrt_475", "infRespTec/idCSRT"},
        {"hashcsrt_476", "infRespTec/hashCSRT"}}},
      {"InfNFe", "", "infCTeNorm/infDoc/infNFe",
       {{"chave_156", "chave"}, {"pin_157", "PIN"}, {"dprev_158", "dPrev"}}},
      {"InfNF",
       "",
       "infCTeNorm/infDoc/infNF",
       {{"mod_605", "mod"},
        {"serie_606", "serie"},
        {"ndoc_607", "nDoc"},
        {"demi_608", "dEmi"},
        {"vbc_609", "vBC"},
        {"vicms_610", "vICMS"},
        {"vbcst_611", "vBCST"},
        {"vst_612", "vST"},
        {"vprod_613", "vProd"},
        {"vnf_614", "vNF"},
        {"ncfop_615", "nCFOP"},
        {"serie_132", "serie"},
        {"ndoc_133", "nDoc"},
        {"demi_134", "dEmi"},
        {"vbc_135", "vBC"},
        {"vicms_136", "vICMS"},
        {"vbcst_137", "vBCST"},
        {"vst_138", "vST"},
        {"vprod_139", "vProd"},
        {"vnf_140", "vNF"},
        {"ncfop_141", "nCFOP"},
        {"pin_157", "PIN"}}},
      {"InfOutros",
       "",
       "infCTeNorm/infDoc/infOutros",
       {{"tpdoc_159", "tpDoc"},
        {"descoutros_160", "descOutros"},
        {"ndoc_161", "nDoc"},
        {"demi_162", "dEmi"},
        {"vdocfisc_163", "vDocFisc"},
        {"dprev_801", "dPrev"}}},
      {"Comp", "", "vPrest/Comp", {{"xnome_231", "xNome"}, {"vcomp_232", "vComp"}}},
      {"infQ",
       "",
       "infCTeNorm/infCarga/infQ",
       {{"cunid_274", "cUnid"}, {"tpmed_275", "tpMed"}, {"qcarga_276", "qCarga"}}},
      {"seg",
       "",
       "infCTeNorm/seg",
       {{"respseg_299", "respSeg"},
        {"xseg_300", "xSeg"},
        {"napol_301", "nApol"},
        {"naver_302", "nAver"},
        {"vcarga_675", "vCarga"}}},
      {"emiDocAnt",
       "",
       "infCTeNorm/docAnt/emiDocAnt",
       {{"cnpj_284", "CNPJ"}, {"ie_286", "IE"}, {"uf_287", "UF"}, {"xnome_288", "xNome"}}},
      {"idDocAntEle", "emiDocAnt", "idDocAnt/idDocAntEle", {{"chcte_1410", "chCTe"}}},
      {"infCTeMultimodal", "", "infCTeNorm/infServVinc/infCTeMultimodal",
       {{"chctemultimodal_1415", "chCTeMultimodal"}}},
      {"infCTeComp", "", "infCteComp", {{"chave_467", "chCTe"}, {"chcte_1414", "chCTe"}}},
      {"compComp", "infCTeComp", "vPresComp/compComp",
       {{"xnome_471", "xNome"}, {"vcomp_472", "vComp"}}},
      {"valePed",
       "",
       "infCTeNorm/infModal/rodo/valePed",
       {{"cnpjforn_1002", "CNPJForn"}, {"ncompra_1003", "nCompra"}, {"cnpjpg_1004", "CNPJPg"}}},
      {"veic",
       "",
       "infCTeNorm/infModal/rodo/veic",
       {{"cint_332", "cInt"},
        {"renavam_333", "RENAVAM"},
        {"placa_334", "placa"},
        {"tara_335", "tara"},
        {"capkg_336", "capKG"},
        {"capm3_337", "capM3"},
        {"tpprop_338", "tpProp"},
        {"tpveic_339", "tpVeic"},
        {"tprod_340", "tpRod"},
        {"tpcar_341", "tpCar"},
        {"uf_342", "UF"},
        {"cpf_344", "prop/CPF"},
        {"cnpj_345", "prop/CNPJ"},
        {"rntrc_346", "prop/RNTRC"},
        {"xnome_347", "prop/xNome"},
        {"ie_348", "prop/IE"},
        {"uf_349", "prop/UF"},
        {"tpprop_350", "prop/tpProp"}}},
      {"moto", "", "infCTeNorm/infModal/rodo/moto", {{"xnome_354", "xNome"}, {"cpf_355", "CPF"}}},
      {"ObsCont", "", "compl/ObsCont", {{"xcampo_89", "@xCampo"}, {"xtexto_90", "xTexto"}}},
  };
  return blocos;
}

const TBlocoCTe* BlocoDe(const std::string& nome) {
  for (const TBlocoCTe& b : Blocos())
    if (rtl::UpperCase(b.bloco) == rtl::UpperCase(nome)) return &b;
  return nullptr;
}

std::vector<std::string> Partes(const std::string& caminho) {
  std::vector<std::string> r;
  size_t i = 0;
  while (i <= caminho.size() && !caminho.empty()) {
    size_t fim = caminho.find('/', i);
    if (fim == std::string::npos) fim = caminho.size();
    r.push_back(caminho.substr(i, fim - i));
    i = fim + 1;
  }
  return r;
}

std::string Escapado(const std::string& texto) {
  std::string r;
  for (char c : texto) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      default: r += c;
    }
  }
  return r;
}

struct No {
  const NoEsquema* def;
  std::map<std::string, std::string> atributos;
  std::string texto;
  std::vector<std::unique_ptr<No>> filhos;
  explicit No(const NoEsquema* d) : def(d) {}

  No* Novo(const std::string& nome) {
    const NoEsquema* d = def->Filho(nome);
    if (d == nullptr) return nullptr;
    filhos.push_back(std::make_unique<No>(d));
    return filhos.back().get();
  }
  No* Unico(const std::string& nome) {
    for (auto& f : filhos)
      if (f->def->nome == nome) return f.get();
    return Novo(nome);
  }
  void Escreve(std::string& out) const {
    out += "<" + def->nome;
    for (const auto& [a, v] : atributos) out += " " + a + "=\"" + Escapado(v) + "\"";
    out += ">";
    if (!def->grupo) {
      out += Escapado(texto);
    } else {
      // Children in the layout's order; repeated groups keep the order they came in.
      for (size_t p = 0; p < def->filhos.size(); ++p)
        for (const auto& f : filhos)
          if (f->def == &def->filhos[p]) f->Escreve(out);
    }
    out += "</" + def->nome + ">";
  }
};

struct Aberto {
  const TBlocoCTe* bloco;
  No* instancia;
};

// Walks (creating single groups) from base along the path; a repeated last step makes a new
// instance.
No* Desce(No* base, const std::vector<std::string>& partes, size_t ate, bool novoNoFim) {
  No* n = base;
  for (size_t i = 0; i < ate && n != nullptr; ++i)
    n = (novoNoFim && i + 1 == ate) ? n->Novo(partes[i]) : n->Unico(partes[i]);
  return n;
}

}  // namespace

std::string ConverteCTeTx2ParaXml(const std::string& texto) {
  No infCTe(&Esquema());
  bool temCTe = false;
  std::vector<Aberto> abertos;
  rtl::TStringList linhas;
  linhas.SetText(texto);
  for (int i = 0; i < linhas.Count(); ++i) {
    const std::string linha = rtl::Trim(linhas[i]);
    const std::string numero = std::to_string(i + 1);
    if (linha.empty()) continue;
    const std::string minusculo = rtl::LowerCase(linha);
    const size_t igual = linha.find('=');
    if (igual == std::string::npos && minusculo.rfind("incluir", 0) == 0) {
      const TBlocoCTe* b = BlocoDe(linha.substr(7));
      if (b == nullptr)
        throw rtl::Exception("Bloco não reconhecido no leiaute do CT-e (linha " + numero +
                             "): " + linha);
      No* base = &infCTe;
      if (*b->dentroDe) {
        if (abertos.empty() || std::string(abertos.back().bloco->bloco) != b->dentroDe)
          throw rtl::Exception("Bloco " + std::string(b->bloco) + " fora do bloco " +
                               b->dentroDe + " (linha " + numero + ").");
        base = abertos.back().instancia;
      } else if (!abertos.empty()) {
        throw rtl::Exception("Bloco " + std::string(abertos.back().bloco->bloco) +
                             " não foi salvo antes da linha " + numero + ".");
      }
      No* instancia = base;
      if (*b->caminho) {
        const std::vector<std::string> p = Partes(b->caminho);
        instancia = Desce(base, p, p.size(), true);
      } else {
        temCTe = true;
      }
      abertos.push_back({b, instancia});
      continue;
    }
    if (igual == std::string::npos && minusculo.rfind("salvar", 0) == 0) {
      if (abertos.empty() || rtl::UpperCase(abertos.back().bloco->bloco) !=
                                 rtl::UpperCase(linha.substr(6)))
        throw rtl::Exception("Bloco salvo sem ter sido incluído (linha " + numero + "): " +
                             linha);
      abertos.pop_back();
      continue;
    }
    if (igual == std::string::npos)
      throw rtl::Exception("Linha não reconhecida no leiaute do CT-e (linha " + numero +
                           "): " + linha);
    const std::string nome = rtl::Trim(linha.substr(0, igual));
    const std::string valor = linha.substr(igual + 1);
    if (abertos.empty()) {
      if (rtl::LowerCase(nome) == "formato") continue;
      throw rtl::Exception("Campo fora de bloco no leiaute do CT-e (linha " + numero +
                           "): " + nome);
    }
    const Aberto& a = abertos.back();
    const char* destino = nullptr;
    for (const auto& [campo, caminho] : a.bloco->campos)
      if (rtl::LowerCase(nome) == campo) destino = caminho;
    if (destino == nullptr)
      throw rtl::Exception("Campo não reconhecido no bloco " + std::string(a.bloco->bloco) +
                           " do CT-e (linha " + numero + "): " + nome);
    if (valor.empty()) continue;  // a field without value carries none
    const std::vector<std::string> p = Partes(destino);
    const bool atributo = p.back()[0] == '@';
    No* alvo = Desce(a.instancia, p, atributo ? p.size() - 1 : p.size(), false);
    if (alvo == nullptr)
      throw rtl::Exception("Campo fora do leiaute do CT-e (linha " + numero + "): " + nome);
    if (atributo)
      alvo->atributos[p.back().substr(1)] = valor;
    else
      alvo->texto = valor;
  }
  if (!abertos.empty())
    throw rtl::Exception("Bloco " + std::string(abertos.back().bloco->bloco) +
                         " não foi salvo no leiaute do CT-e.");
  if (!temCTe) throw rtl::Exception("O leiaute não traz o bloco do CT-e.");
  // The simplified regime's group carries its fixed situation code.
  for (auto& imp : infCTe.filhos)
    if (imp->def->nome == "imp")
      for (auto& icms : imp->filhos)
        if (icms->def->nome == "ICMS")
          for (auto& g : icms->filhos)
            if (g->def->nome == "ICMSSN" && g->Unico("CST")->texto.empty())
              g->Unico("CST")->texto = "90";
  std::string out = std::string("<CTe xmlns=\"") + kNamespaceCTe + "\">";
  infCTe.Escreve(out);
  out += "</CTe>";
  return out;
}

namespace {

[[noreturn]] void Falha(const std::string& motivo) {
  throw rtl::Exception("Falha na validação do XML: " + motivo);
}

void ConfereGrupo(xml::Node no, const NoEsquema& def, const std::string& caminho) {
  int ultima = -1;
  std::map<std::string, int> vezes;
  for (xml::Node c = no.FirstChild(); c; c = c.NextSibling()) {
    if (!c.IsElement()) continue;
    const std::string nome(c.LocalName());
    const int pos = def.Posicao(nome);
    if (pos < 0) Falha("elemento " + nome + " não pertence a " + caminho + ".");
    if (pos < ultima) Falha("elemento " + nome + " fora de ordem em " + caminho + ".");
    const NoEsquema& filho = def.filhos[pos];
    if (++vezes[nome] > 1 && !filho.repete)
      Falha("elemento " + nome + " repetido em " + caminho + ".");
    ultima = pos;
    if (filho.grupo) ConfereGrupo(c, filho, caminho + "/" + nome);
  }
}

}  // namespace

void VerificaEstruturaCTe(const std::string& xml) {
  xml::Document doc;
  try {
    doc.LoadFromString(xml);
  } catch (const std::exception& e) {
    Falha(std::string("documento mal formado: ") + e.what());
  }
  const xml::Node raiz = doc.DocumentElement();
  if (!raiz || raiz.LocalName() != "CTe") Falha("a raiz não é CTe.");
  if (raiz.NamespaceURI() != kNamespaceCTe) Falha("CTe fora do namespace do CT-e.");
  xml::Node inf, assinatura;
  int infs = 0;
  for (xml::Node c = raiz.FirstChild(); c; c = c.NextSibling()) {
    if (!c.IsElement()) continue;
    if (c.LocalName() == "infCTe") {
      if (assinatura) Falha("infCTe depois da assinatura.");
      inf = c;
      ++infs;
    } else if (c.LocalName() == "infCTeSupl") {
      if (!inf || assinatura) Falha("infCTeSupl fora de lugar.");
    } else if (c.LocalName() == "Signature") {
      if (assinatura) Falha("mais de uma assinatura.");
      if (c.NamespaceURI() != "http://www.w3.org/2000/09/xmldsig#")
        Falha("Signature fora do namespace XML-DSig.");
      assinatura = c;
    } else {
      Falha("elemento " + std::string(c.LocalName()) + " não pertence a CTe.");
    }
  }
  if (infs != 1) Falha("CTe deve ter um infCTe.");
  if (!assinatura) Falha("CTe sem assinatura.");
  const std::string id(inf.FindAttribute("Id").Value());
  bool digitos = id.size() == 47 && id.rfind("CTe", 0) == 0;
  for (size_t i = 3; digitos && i < id.size(); ++i) digitos = id[i] >= '0' && id[i] <= '9';
  if (!digitos) Falha("Id do infCTe inválido: " + id);
  const std::string versao(inf.FindAttribute("versao").Value());
  if (versao != "3.00" && versao != "4.00") Falha("versão do CT-e não aceita: " + versao);
  ConfereGrupo(inf, Esquema(), "infCTe");
}

}  // namespace edockit
