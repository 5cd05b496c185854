#include "platform/edockit/LeiauteCTe.h"

#include "platform/edockit/LeiauteTx2.h"

namespace edockit {

namespace {

// The groups of infCte in schema order: "name{...}" a group, a trailing "*" a group that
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
    "locRet{CNPJ CPF xNome xLgr nro xCpl xBairro cMun xMun UF} dPrev} infNFe*{chave PIN dPrev} "
    "infOutros*{tpDoc descOutros nDoc dEmi vDocFisc dPrev}} "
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

// Where each field of each block of the CT-e text goes; the numbers are those the CT-e text
// writer gives its fields.
const TLeiauteTx2& LeiauteCTe() {
  static const TLeiauteTx2 leiaute{
      "CT-e", "CTe", "infCte", kNamespaceCTe, kEsquemaInfCTe, {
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
        {"pin_157", "PIN"},
        {"cnpj_145", "locRet/CNPJ"},
        {"cpf_146", "locRet/CPF"},
        {"xnome_147", "locRet/xNome"},
        {"xlgr_148", "locRet/xLgr"},
        {"nro_149", "locRet/nro"},
        {"xcpl_150", "locRet/xCpl"},
        {"xbairro_151", "locRet/xBairro"},
        {"cmun_152", "locRet/cMun"},
        {"xmun_153", "locRet/xMun"},
        {"uf_154", "locRet/UF"}}},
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
      },
      {"3.00", "4.00"},
      // The simplified regime's group carries its fixed situation code.
      {{"imp/ICMS/ICMSSN/CST", "90"}}};
  return leiaute;
}

}  // namespace

std::string ConverteCTeTx2ParaXml(const std::string& texto) {
  return ConverteTx2(LeiauteCTe(), texto);
}

void VerificaEstruturaCTe(const std::string& xml) {
  VerificaEstruturaTx2(LeiauteCTe(), xml);
}

}  // namespace edockit
