#pragma once
// NF-e binding, layout 3.10: typed access to an authorised NF-e (root nfeProc).
// A family of its own: its types share names, not objects, with layout 4.00.
#include "xmlbind/NFeTypes.h"
#include "xmlbind/XMLBinding.h"

// clang-format off
// Types of layout 3.10 that layout 4.00 lacks or has otherwise.
#define NFE310_TNFe \
  XB_NODE(TNFe, \
          XB_C(infNFe, InfNFe) XB_CN(Signature, SignatureType, XMLBIND_DSIG_NS))
#define NFE310_Ide \
  XB_NODE(Ide, \
          XB_T(cUF) XB_T(cNF) XB_T(natOp) XB_T(indPag) XB_T(mod) XB_T(serie) XB_T(nNF) \
          XB_T(dhEmi) XB_T(dhSaiEnt) XB_T(tpNF) XB_T(idDest) XB_T(cMunFG) XB_T(tpImp) \
          XB_T(tpEmis) XB_T(cDV) XB_T(tpAmb) XB_T(finNFe) XB_T(indFinal) XB_T(indPres) \
          XB_T(procEmi) XB_T(verProc) XB_T(dhCont) XB_T(xJust) XB_L(NFref, NFref, FNFref))
#define NFE310_Prod \
  XB_NODE(Prod, \
          XB_T(cProd) XB_T(cEAN) XB_T(xProd) XB_T(NCM) XB_X(NVE, NVEList, FNVE) XB_T(EXTIPI) \
          XB_T(CFOP) XB_T(uCom) XB_T(qCom) XB_T(vUnCom) XB_T(vProd) XB_T(cEANTrib) XB_T(uTrib) \
          XB_T(qTrib) XB_T(vUnTrib) XB_T(vFrete) XB_T(vSeg) XB_T(vDesc) XB_T(vOutro) \
          XB_T(indTot) XB_C(DI, DI) XB_L(detExport, DetExport, FDetExport) XB_T(xPed) \
          XB_T(nItemPed) XB_T(nFCI) XB_C(veicProd, VeicProd) XB_L(med, Med, FMed) \
          XB_L(arma, Arma, FArma) XB_C(comb, Comb) XB_T(nRECOPI))
#define NFE310_Med \
  XB_NODE(Med, \
          XB_T(nLote) XB_T(qLote) XB_T(dFab) XB_T(dVal) XB_T(vPMC))
#define NFE310_Comb \
  XB_NODE(Comb, \
          XB_T(cProdANP) XB_T(pMixGN) XB_T(CODIF) XB_T(qTemp) XB_T(UFCons) XB_C(CIDE, CIDE))
#define NFE310_Imposto \
  XB_NODE(Imposto, \
          XB_T(vTotTrib) XB_C(ICMS, ICMS) XB_C(IPI, TIpi) XB_C(II, II) XB_C(ISSQN, ISSQN) \
          XB_C(PIS, PIS) XB_C(PISST, PISST) XB_C(COFINS, COFINS) XB_C(COFINSST, COFINSST))
#define NFE310_ICMS00 \
  XB_NODE(ICMS00, \
          XB_T(orig) XB_T(CST) XB_T(modBC) XB_T(vBC) XB_T(pICMS) XB_T(vICMS))
#define NFE310_ICMS10 \
  XB_NODE(ICMS10, \
          XB_T(orig) XB_T(CST) XB_T(modBC) XB_T(vBC) XB_T(pICMS) XB_T(vICMS) XB_T(modBCST) \
          XB_T(pMVAST) XB_T(pRedBCST) XB_T(vBCST) XB_T(pICMSST) XB_T(vICMSST))
#define NFE310_ICMS20 \
  XB_NODE(ICMS20, \
          XB_T(orig) XB_T(CST) XB_T(modBC) XB_T(pRedBC) XB_T(vBC) XB_T(pICMS) XB_T(vICMS) \
          XB_T(vICMSDeson) XB_T(motDesICMS))
#define NFE310_ICMS30 \
  XB_NODE(ICMS30, \
          XB_T(orig) XB_T(CST) XB_T(modBCST) XB_T(pMVAST) XB_T(pRedBCST) XB_T(vBCST) \
          XB_T(pICMSST) XB_T(vICMSST) XB_T(vICMSDeson) XB_T(motDesICMS))
#define NFE310_ICMS51 \
  XB_NODE(ICMS51, \
          XB_T(orig) XB_T(CST) XB_T(modBC) XB_T(pRedBC) XB_T(vBC) XB_T(pICMS) XB_T(vICMSOp) \
          XB_T(pDif) XB_T(vICMSDif) XB_T(vICMS))
#define NFE310_ICMS60 \
  XB_NODE(ICMS60, \
          XB_T(orig) XB_T(CST) XB_T(vBCSTRet) XB_T(vICMSSTRet))
#define NFE310_ICMS70 \
  XB_NODE(ICMS70, \
          XB_T(orig) XB_T(CST) XB_T(modBC) XB_T(pRedBC) XB_T(vBC) XB_T(pICMS) XB_T(vICMS) \
          XB_T(modBCST) XB_T(pMVAST) XB_T(pRedBCST) XB_T(vBCST) XB_T(pICMSST) XB_T(vICMSST) \
          XB_T(vICMSDeson) XB_T(motDesICMS))
#define NFE310_ICMS90 \
  XB_NODE(ICMS90, \
          XB_T(orig) XB_T(CST) XB_T(modBC) XB_T(vBC) XB_T(pRedBC) XB_T(pICMS) XB_T(vICMS) \
          XB_T(modBCST) XB_T(pMVAST) XB_T(pRedBCST) XB_T(vBCST) XB_T(pICMSST) XB_T(vICMSST) \
          XB_T(vICMSDeson) XB_T(motDesICMS))
#define NFE310_ICMSSN201 \
  XB_NODE(ICMSSN201, \
          XB_T(orig) XB_T(CSOSN) XB_T(modBCST) XB_T(pMVAST) XB_T(pRedBCST) XB_T(vBCST) \
          XB_T(pICMSST) XB_T(vICMSST) XB_T(pCredSN) XB_T(vCredICMSSN))
#define NFE310_ICMSSN202 \
  XB_NODE(ICMSSN202, \
          XB_T(orig) XB_T(CSOSN) XB_T(modBCST) XB_T(pMVAST) XB_T(pRedBCST) XB_T(vBCST) \
          XB_T(pICMSST) XB_T(vICMSST))
#define NFE310_ICMSSN500 \
  XB_NODE(ICMSSN500, \
          XB_T(orig) XB_T(CSOSN) XB_T(vBCSTRet) XB_T(vICMSSTRet))
#define NFE310_ICMSSN900 \
  XB_NODE(ICMSSN900, \
          XB_T(orig) XB_T(CSOSN) XB_T(modBC) XB_T(vBC) XB_T(pRedBC) XB_T(pICMS) XB_T(vICMS) \
          XB_T(modBCST) XB_T(pMVAST) XB_T(pRedBCST) XB_T(vBCST) XB_T(pICMSST) XB_T(vICMSST) \
          XB_T(pCredSN) XB_T(vCredICMSSN))
#define NFE310_TIpi \
  XB_NODE(TIpi, \
          XB_T(clEnq) XB_T(CNPJProd) XB_T(cSelo) XB_T(qSelo) XB_T(cEnq) XB_C(IPITrib, IPITrib) \
          XB_C(IPINT, IPINT))
#define NFE310_ICMSTot \
  XB_NODE(ICMSTot, \
          XB_T(vBC) XB_T(vICMS) XB_T(vICMSDeson) XB_T(vBCST) XB_T(vST) XB_T(vProd) \
          XB_T(vFrete) XB_T(vSeg) XB_T(vDesc) XB_T(vII) XB_T(vIPI) XB_T(vPIS) XB_T(vCOFINS) \
          XB_T(vOutro) XB_T(vNF) XB_T(vTotTrib))
#define NFE310_Pag \
  XB_NODE(Pag, \
          XB_T(tPag) XB_T(vPag) XB_C(card, Card))
#define NFE310_Card \
  XB_NODE(Card, \
          XB_T(CNPJ) XB_T(tBand) XB_T(cAut))

// The unit's types in declaration order.
#define PROCNFE_V310_TYPES \
  NFE_TNfeProc NFE310_TNFe NFE_InfNFe NFE_TProtNFe NFE_InfProt NFE310_Ide NFE_NFref \
  XB_LISTOF( NFref) NFE_RefNF NFE_RefNFP NFE_RefECF NFE_Emit NFE_TEnderEmi NFE_Avulsa \
  NFE_Dest NFE_TEndereco NFE_TLocal NFE_AutXML NFE_Det XB_LISTOF(Det) NFE310_Prod NFE_DI \
  NFE_Adi NFE_DetExport XB_LISTOF(DetExport) NFE_ExportInd NFE_VeicProd NFE310_Med \
  XB_LISTOF(Med) NFE_Arma XB_LISTOF(Arma) NFE310_Comb NFE_CIDE NFE310_Imposto NFE_ICMS \
  NFE310_ICMS00 NFE310_ICMS10 NFE310_ICMS20 NFE310_ICMS30 NFE_ICMS40 NFE310_ICMS51 \
  NFE310_ICMS60 NFE310_ICMS70 NFE310_ICMS90 NFE_ICMSPart NFE_ICMSST NFE_ICMSSN101 \
  NFE_ICMSSN102 NFE310_ICMSSN201 NFE310_ICMSSN202 NFE310_ICMSSN500 NFE310_ICMSSN900 \
  NFE310_TIpi NFE_IPITrib NFE_IPINT NFE_II NFE_ISSQN NFE_PIS NFE_PISAliq NFE_PISQtde \
  NFE_PISNT NFE_PISOutr NFE_PISST NFE_COFINS NFE_COFINSAliq NFE_COFINSQtde NFE_COFINSNT \
  NFE_COFINSOutr NFE_COFINSST NFE_ImpostoDevol NFE_IPI NFE_Total NFE310_ICMSTot \
  NFE_ISSQNtot NFE_RetTrib NFE_Transp NFE_Transporta NFE_RetTransp NFE_TVeiculo \
  XB_LISTOF(TVeiculo) NFE_Vol XB_LISTOF(Vol) NFE_Lacres XB_LISTOF(Lacres) NFE_Cobr NFE_Fat \
  NFE_Dup NFE310_Pag NFE310_Card NFE_InfAdic NFE_ObsCont NFE_ObsFisco NFE_ProcRef \
  NFE_Exporta NFE_Compra NFE_Cana NFE_ForDia XB_LISTOF(ForDia) NFE_Deduc NFE_SignatureType \
  NFE_SignedInfoType NFE_CanonicalizationMethod NFE_SignatureMethod NFE_ReferenceType \
  NFE_TransformsType NFE_TransformType NFE_DigestMethod NFE_SignatureValueType \
  NFE_KeyInfoType NFE_X509DataType XB_TEXTLIST(NVEList, true)
// clang-format on

namespace procNFe_v310 {

inline constexpr const char* kNFeNamespace = "http://www.portalfiscal.inf.br/nfe";

#define XMLBIND_TYPES PROCNFE_V310_TYPES
#include "xmlbind/DeclareFamily.inc"
#undef XMLBIND_TYPES

extern const xmlbind::FamilyInfo kFamily;

// The document element nfeProc as the layout 3.10 root; fails with
// "Interface not supported" when the document holds anything else.
IXMLTNfeProc* BindNfeProc310(xmlbind::TXMLDocument& Doc);

}  // namespace procNFe_v310
