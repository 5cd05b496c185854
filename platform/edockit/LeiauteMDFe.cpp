#include "platform/edockit/LeiauteMDFe.h"

#include "platform/edockit/LeiauteTx2.h"

namespace edockit {

namespace {

// The groups of infMDFe in schema order (the older documents' groups infCT and infNF kept for
// manifests of earlier loads).
constexpr const char* kEsquemaInfMDFe =
    "ide{cUF tpAmb tpEmit tpTransp mod serie nMDF cMDF cDV modal dhEmi tpEmis procEmi verProc "
    "UFIni UFFim infMunCarrega*{cMunCarrega xMunCarrega} infPercurso*{UFPer} dhIniViagem "
    "indCanalVerde indCarregaPosterior} "
    "emit{CNPJ CPF IE xNome xFant enderEmit{xLgr nro xCpl xBairro cMun xMun CEP UF fone email}} "
    "infModal{rodo{infANTT{RNTRC infCIOT*{CIOT CPF CNPJ} valePed{disp*{CNPJForn CNPJPg CPFPg "
    "nCompra vValePed tpValePed} categCombVeic} infContratante*{xNome CPF CNPJ idEstrangeiro "
    "infContrato{NroContrato vContratoGlobal}} infPag*{xNome CPF CNPJ idEstrangeiro "
    "Comp*{tpComp vComp xComp} vContrato indAltoDesemp indPag vAdiant indAntecipaAdiant "
    "infPrazo*{nParcela dVenc vParcela} tpAntecip infBanc{codBanco codAgencia CNPJIPEF PIX}}} "
    "veicTracao{cInt placa RENAVAM tara capKG capM3 prop{CPF CNPJ RNTRC xNome IE UF tpProp} "
    "condutor*{xNome CPF} tpRod tpCar UF} "
    "veicReboque*{cInt placa RENAVAM tara capKG capM3 prop{CPF CNPJ RNTRC xNome IE UF tpProp} "
    "tpCar UF} codAgPorto lacRodo*{nLacre}}} "
    "infDoc{infMunDescarga*{cMunDescarga xMunDescarga infCTe*{chCTe SegCodBarra indReentrega} "
    "infCT*{nCT serie subser dEmi vCarga} infNFe*{chNFe SegCodBarra indReentrega} infNF*{CNPJ UF "
    "nNF serie dEmi vNF PIN}}} "
    "seg*{infResp{respSeg CNPJ CPF} infSeg{xSeg CNPJ} nApol nAver*} "
    "prodPred{tpCarga xProd cEAN NCM infLotacao{infLocalCarrega{CEP latitude longitude} "
    "infLocalDescarrega{CEP latitude longitude}}} "
    "tot{qCTe qCT qNFe qNF qMDFe vCarga cUnid qCarga} "
    "lacres*{nLacre} "
    "infAdic{infAdFisco infCpl} "
    "infRespTec{CNPJ xContato email fone idCSRT hashCSRT}";

constexpr const char* kPag = "infModal/rodo/infANTT/infPag";

// Where each field of each block of the MDF-e text goes; the numbers are those the MDF-e text
// writer gives its fields.
const TLeiauteTx2& LeiauteMDFe() {
  static const std::string comp = std::string(kPag) + "/Comp";
  static const std::string prazo = std::string(kPag) + "/infPrazo";
  static const TLeiauteTx2 leiaute{
      "MDF-e",
      "MDFe",
      "infMDFe",
      kNamespaceMDFe,
      kEsquemaInfMDFe,
      {
          {"enviMDFe",
           "",
           "",
           {{"idlote", ""},
            {"versao", ""},
            {"versao_2", "@versao"},
            {"id_3", "@Id"},
            {"cuf_5", "ide/cUF"},
            {"tpamb_6", "ide/tpAmb"},
            {"tpemit_7", "ide/tpEmit"},
            {"tptransp_20", "ide/tpTransp"},
            {"mod_8", "ide/mod"},
            {"serie_9", "ide/serie"},
            {"nmdf_10", "ide/nMDF"},
            {"cmdf_11", "ide/cMDF"},
            {"cdv_12", "ide/cDV"},
            {"modal_13", "ide/modal"},
            {"dhemi_14", "ide/dhEmi"},
            {"tpemis_15", "ide/tpEmis"},
            {"procemi_16", "ide/procEmi"},
            {"verproc_17", "ide/verProc"},
            {"ufini_18", "ide/UFIni"},
            {"uffim_19", "ide/UFFim"},
            {"cnpj_26", "emit/CNPJ"},
            {"ie_27", "emit/IE"},
            {"xnome_28", "emit/xNome"},
            {"xfant_29", "emit/xFant"},
            {"xlgr_31", "emit/enderEmit/xLgr"},
            {"nro_32", "emit/enderEmit/nro"},
            {"xcpl_33", "emit/enderEmit/xCpl"},
            {"xbairro_34", "emit/enderEmit/xBairro"},
            {"cmun_35", "emit/enderEmit/cMun"},
            {"xmun_36", "emit/enderEmit/xMun"},
            {"cep_37", "emit/enderEmit/CEP"},
            {"uf_38", "emit/enderEmit/UF"},
            {"fone_39", "emit/enderEmit/fone"},
            {"email_40", "emit/enderEmit/email"},
            {"versaomodal_42", "infModal/@versaoModal"},
            {"qcte_69", "tot/qCTe"},
            {"qct_70", "tot/qCT"},
            {"qnfe_71", "tot/qNFe"},
            {"qnf_72", "tot/qNF"},
            {"vcarga_73", "tot/vCarga"},
            {"cunid_74", "tot/cUnid"},
            {"qcarga_75", "tot/qCarga"},
            {"infadfisco_79", "infAdic/infAdFisco"},
            {"infcpl_80", "infAdic/infCpl"},
            {"tpcarga_200", "prodPred/tpCarga"},
            {"xprod_201", "prodPred/xProd"},
            {"cean_202", "prodPred/cEAN"},
            {"ncm_203", "prodPred/NCM"},
            {"cep_204", "prodPred/infLotacao/infLocalCarrega/CEP"},
            {"cep_207", "prodPred/infLotacao/infLocalDescarrega/CEP"},
            {"cnpj_179", "infRespTec/CNPJ"},
            {"xcontato_180", "infRespTec/xContato"},
            {"email_181", "infRespTec/email"},
            {"fone_182", "infRespTec/fone"},
            {"idcsrt_183", "infRespTec/idCSRT"},
            {"hashcsrt_184", "infRespTec/hashCSRT"}}},
          {"infMunCarrega",
           "",
           "ide/infMunCarrega",
           {{"cmuncarrega_21", "cMunCarrega"}, {"xmuncarrega_22", "xMunCarrega"}}},
          {"infPercurso", "", "ide/infPercurso", {{"ufper_24", "UFPer"}}},
          {"infMunDescarga",
           "",
           "infDoc/infMunDescarga",
           {{"cmundescarga_46", "cMunDescarga"}, {"xmundescarga_47", "xMunDescarga"}}},
          {"infCTe",
           "infMunDescarga",
           "infCTe",
           {{"chcte_49", "chCTe"}, {"segcodbarra_50", "SegCodBarra"}}},
          {"infCT",
           "infMunDescarga",
           "infCT",
           {{"nct_52", "nCT"}, {"serie_53", "serie"}, {"demi_55", "dEmi"}, {"vcarga_56", "vCarga"}}},
          {"infNFe",
           "infMunDescarga",
           "infNFe",
           {{"chnfe_58", "chNFe"}, {"segcodbarra_59", "SegCodBarra"}}},
          {"infNF",
           "infMunDescarga",
           "infNF",
           {{"cnpj_61", "CNPJ"},
            {"uf_62", "UF"},
            {"nnf_63", "nNF"},
            {"serie_64", "serie"},
            {"demi_65", "dEmi"},
            {"vnf_66", "vNF"},
            {"pin_67", "PIN"}}},
          {"lacres", "", "lacres", {{"nlacre_77", "nLacre"}}},
          {"Rodo",
           "",
           "infModal/rodo",
           {{"rntrc_rodo_2", "infANTT/RNTRC"},
            {"cint_rodo_5", "veicTracao/cInt"},
            {"placa_rodo_6", "veicTracao/placa"},
            {"renavam_rodo_4", "veicTracao/RENAVAM"},
            {"tara_rodo_7", "veicTracao/tara"},
            {"capkg_rodo_8", "veicTracao/capKG"},
            {"capm3_rodo_9", "veicTracao/capM3"},
            {"cpf_rodo_28", "veicTracao/prop/CPF"},
            {"cnpj_rodo_29", "veicTracao/prop/CNPJ"},
            {"rntrc_rodo_11", "veicTracao/prop/RNTRC"},
            {"xnome_rodo_30", "veicTracao/prop/xNome"},
            {"ie_rodo_31", "veicTracao/prop/IE"},
            {"uf_rodo_32", "veicTracao/prop/UF"},
            {"tpprop_33", "veicTracao/prop/tpProp"},
            {"tprod_rodo_34", "veicTracao/tpRod"},
            {"tpcar_rodo_35", "veicTracao/tpCar"},
            {"uf_rodo_36", "veicTracao/UF"},
            {"categcombveic_rodo_213", "infANTT/valePed/categCombVeic"}}},
          {"infCIOT",
           "",
           "infModal/rodo/infANTT/infCIOT",
           {{"ciot_rodo_3", "CIOT"}, {"cpf_rodo_160", "CPF"}, {"cnpj_rodo_161", "CNPJ"}}},
          {"condutor",
           "",
           "infModal/rodo/veicTracao/condutor",
           {{"xnome_rodo_13", "xNome"}, {"cpf_rodo_14", "CPF"}}},
          {"veicReboque",
           "",
           "infModal/rodo/veicReboque",
           {{"cint_rodo_16", "cInt"},
            {"placa_rodo_17", "placa"},
            {"tara_rodo_18", "tara"},
            {"capkg_rodo_19", "capKG"},
            {"capm3_rodo_20", "capM3"},
            {"cpf_rodo_37", "prop/CPF"},
            {"cnpj_rodo_38", "prop/CNPJ"},
            {"rntrc_rodo_22", "prop/RNTRC"},
            {"xnome_rodo_39", "prop/xNome"},
            {"ie_rodo_40", "prop/IE"},
            {"uf_rodo_41", "prop/UF"},
            {"tpprop_42", "prop/tpProp"},
            {"tpcar_rodo_43", "tpCar"},
            {"uf_rodo_44", "UF"}}},
          {"disp",
           "",
           "infModal/rodo/infANTT/valePed/disp",
           {{"cnpjforn_rodo_25", "CNPJForn"},
            {"cnpjpg_rodo_26", "CNPJPg"},
            {"ncompra_rodo_27", "nCompra"},
            {"vvaleped_rodo_71", "vValePed"},
            {"tpvaleped_rodo_212", "tpValePed"}}},
          {"infContratante",
           "",
           "infModal/rodo/infANTT/infContratante",
           {{"cpf_rodo_172", "CPF"},
            {"cnpj_rodo_173", "CNPJ"},
            {"idestrangeiro_211", "idEstrangeiro"},
            {"xnome_210", "xNome"},
            {"nrocontrato_219", "infContrato/NroContrato"},
            {"vcontratoglobal_220", "infContrato/vContratoGlobal"}}},
          {"seg",
           "",
           "seg",
           {{"respseg_153", "infResp/respSeg"},
            {"cnpj_154", "infResp/CNPJ"},
            {"cpf_155", "infResp/CPF"},
            {"xseg_156", "infSeg/xSeg"},
            {"cnpj_157", "infSeg/CNPJ"},
            {"napol_158", "nApol"}}},
          {"nAver", "seg", "nAver", {{"naver_159", "."}}},
          {"infPag",
           "",
           kPag,
           {{"xnome_185", "xNome"},
            {"cpf_186", "CPF"},
            {"cnpj_187", "CNPJ"},
            {"idestrangeiro_188", "idEstrangeiro"},
            {"vcontrato_189", "vContrato"},
            {"indaltodesemp_214", "indAltoDesemp"},
            {"indpag_190", "indPag"},
            {"vadiant_216", "vAdiant"},
            {"indantecipaadiant_217", "indAntecipaAdiant"},
            {"tpantecip_218", "tpAntecip"},
            {"codbanco_191", "infBanc/codBanco"},
            {"codagencia_192", "infBanc/codAgencia"},
            {"cnpjipef_193", "infBanc/CNPJIPEF"},
            {"pix_215", "infBanc/PIX"}}},
          // A payment's components and instalments follow its block.
          {"Comp",
           "",
           comp.c_str(),
           {{"tpcomp_194", "tpComp"}, {"vcomp_195", "vComp"}, {"xcomp_196", "xComp"}}},
          {"infPrazo",
           "",
           prazo.c_str(),
           {{"nparcela_197", "nParcela"}, {"dvenc_198", "dVenc"}, {"vparcela_199", "vParcela"}}},
      },
      {"3.00"},
      {}};
  return leiaute;
}

}  // namespace

std::string ConverteMDFeTx2ParaXml(const std::string& texto) {
  return ConverteTx2(LeiauteMDFe(), texto);
}

void VerificaEstruturaMDFe(const std::string& xml) {
  VerificaEstruturaTx2(LeiauteMDFe(), xml);
}

}  // namespace edockit
