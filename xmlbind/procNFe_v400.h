#pragma once
// NF-e binding, layout 4.00: typed access to an authorised NF-e (root nfeProc).
#include "xmlbind/NFeTypes.h"
#include "xmlbind/XMLBinding.h"

// clang-format off
// Types of layout 4.00 that layout 3.10 lacks or has otherwise.
#define NFE400_TNFe \
  XB_NODE(TNFe, \
          XB_C(infNFe, InfNFe) XB_C(infNFeSupl, InfNFeSupl) \
          XB_CN(Signature, SignatureType, XMLBIND_DSIG_NS))
#define NFE400_InfNFeSupl \
  XB_NODE(InfNFeSupl, \
          XB_T(qrCode) XB_T(urlChave))
#define NFE400_Ide \
  XB_NODE(Ide, \
          XB_T(cUF) XB_T(cNF) XB_T(natOp) XB_T(mod) XB_T(serie) XB_T(nNF) XB_T(dhEmi) \
          XB_T(dhSaiEnt) XB_T(tpNF) XB_T(idDest) XB_T(cMunFG) XB_T(tpImp) XB_T(tpEmis) \
          XB_T(cDV) XB_T(tpAmb) XB_T(finNFe) XB_T(indFinal) XB_T(indPres) XB_T(procEmi) \
          XB_T(verProc) XB_T(dhCont) XB_T(xJust) XB_L(NFref, NFref, FNFref))
#define NFE400_Prod \
  XB_NODE(Prod, \
          XB_T(cProd) XB_T(cEAN) XB_T(xProd) XB_T(NCM) XB_X(NVE, NVEList, FNVE) XB_T(CEST) \
          XB_T(indEscala) XB_T(CNPJFab) XB_T(cBenef) XB_T(EXTIPI) XB_T(CFOP) XB_T(uCom) \
          XB_T(qCom) XB_T(vUnCom) XB_T(vProd) XB_T(cEANTrib) XB_T(uTrib) XB_T(qTrib) \
          XB_T(vUnTrib) XB_T(vFrete) XB_T(vSeg) XB_T(vDesc) XB_T(vOutro) XB_T(indTot) \
          XB_C(DI, DI) XB_L(detExport, DetExport, FDetExport) XB_T(xPed) XB_T(nItemPed) \
          XB_T(nFCI) XB_L(rastro, Rastro, FRastro) XB_C(veicProd, VeicProd) XB_C(med, Med) \
          XB_L(arma, Arma, FArma) XB_C(comb, Comb) XB_T(nRECOPI))
#define NFE400_Rastro \
  XB_NODE(Rastro, \
          XB_T(nLote) XB_T(qLote) XB_T(dFab) XB_T(dVal) XB_T(cAgreg))
#define NFE400_Med \
  XB_NODE(Med, \
          XB_T(cProdANVISA) XB_T(vPMC))
#define NFE400_Comb \
  XB_NODE(Comb, \
          XB_T(cProdANP) XB_T(descANP) XB_T(pGLP) XB_T(pGNn) XB_T(pGNi) XB_T(vPart) \
          XB_T( CODIF) XB_T(qTemp) XB_T(UFCons) XB_C(CIDE, CIDE) XB_C(encerrante, Encerrante))
#define NFE400_Encerrante \
  XB_NODE(Encerrante, \
          XB_T(nBico) XB_T(nBomba) XB_T(nTanque) XB_T(vEncIni) XB_T(vEncFin))
#define NFE400_Imposto \
  XB_NODE(Imposto, \
          XB_T(vTotTrib) XB_C(ICMS, ICMS) XB_C(IPI, TIpi) XB_C(II, II) XB_C(ISSQN, ISSQN) \
          XB_C(PIS, PIS) XB_C(PISST, PISST) XB_C(COFINS, COFINS) XB_C(COFINSST, COFINSST) \
          XB_C(ICMSUFDest, ICMSUFDest))
#define NFE400_ICMS00 \
  XB_NODE(ICMS00, \
          XB_T(orig) XB_T(CST) XB_T(modBC) XB_T(vBC) XB_T(pICMS) XB_T(vICMS) XB_T(pFCP) \
          XB_T(vFCP))
#define NFE400_ICMS10 \
  XB_NODE(ICMS10, \
          XB_T(orig) XB_T(CST) XB_T(modBC) XB_T(vBC) XB_T(pICMS) XB_T(vICMS) XB_T(vBCFCP) \
          XB_T(pFCP) XB_T(vFCP) XB_T(modBCST) XB_T(pMVAST) XB_T(pRedBCST) XB_T(vBCST) \
          XB_T(pICMSST) XB_T(vICMSST) XB_T(vBCFCPST) XB_T(pFCPST) XB_T(vFCPST))
#define NFE400_ICMS20 \
  XB_NODE(ICMS20, \
          XB_T(orig) XB_T(CST) XB_T(modBC) XB_T(pRedBC) XB_T(vBC) XB_T(pICMS) XB_T(vICMS) \
          XB_T(vBCFCP) XB_T(pFCP) XB_T(vFCP) XB_T(vICMSDeson) XB_T(motDesICMS))
#define NFE400_ICMS30 \
  XB_NODE(ICMS30, \
          XB_T(orig) XB_T(CST) XB_T(modBCST) XB_T(pMVAST) XB_T(pRedBCST) XB_T(vBCST) \
          XB_T(pICMSST) XB_T(vICMSST) XB_T(vBCFCPST) XB_T(pFCPST) XB_T(vFCPST) \
          XB_T(vICMSDeson) XB_T(motDesICMS))
#define NFE400_ICMS51 \
  XB_NODE(ICMS51, \
          XB_T(orig) XB_T(CST) XB_T(modBC) XB_T(pRedBC) XB_T(vBC) XB_T(pICMS) XB_T(vICMSOp) \
          XB_T(pDif) XB_T(vICMSDif) XB_T(vICMS) XB_T(vBCFCP) XB_T(pFCP) XB_T(vFCP))
#define NFE400_ICMS60 \
  XB_NODE(ICMS60, \
          XB_T(orig) XB_T(CST) XB_T(vBCSTRet) XB_T(pST) XB_T(vICMSSTRet) XB_T(vBCFCPSTRet) \
          XB_T(pFCPSTRet) XB_T(vFCPSTRet))
#define NFE400_ICMS70 \
  XB_NODE(ICMS70, \
          XB_T(orig) XB_T(CST) XB_T(modBC) XB_T(pRedBC) XB_T(vBC) XB_T(pICMS) XB_T(vICMS) \
          XB_T(vBCFCP) XB_T(pFCP) XB_T(vFCP) XB_T(modBCST) XB_T(pMVAST) XB_T(pRedBCST) \
          XB_T(vBCST) XB_T(pICMSST) XB_T(vICMSST) XB_T(vBCFCPST) XB_T(pFCPST) XB_T(vFCPST) \
          XB_T(vICMSDeson) XB_T(motDesICMS))
#define NFE400_ICMS90 \
  XB_NODE(ICMS90, \
          XB_T(orig) XB_T(CST) XB_T(modBC) XB_T(vBC) XB_T(pRedBC) XB_T(pICMS) XB_T(vICMS) \
          XB_T(vBCFCP) XB_T(pFCP) XB_T(vFCP) XB_T(modBCST) XB_T(pMVAST) XB_T(pRedBCST) \
          XB_T(vBCST) XB_T(pICMSST) XB_T(vICMSST) XB_T(vBCFCPST) XB_T(pFCPST) XB_T(vFCPST) \
          XB_T(vICMSDeson) XB_T(motDesICMS))
#define NFE400_ICMSSN201 \
  XB_NODE(ICMSSN201, \
          XB_T(orig) XB_T(CSOSN) XB_T(modBCST) XB_T(pMVAST) XB_T(pRedBCST) XB_T(vBCST) \
          XB_T(pICMSST) XB_T(vICMSST) XB_T(vBCFCPST) XB_T(pFCPST) XB_T(vFCPST) XB_T(pCredSN) \
          XB_T(vCredICMSSN))
#define NFE400_ICMSSN202 \
  XB_NODE(ICMSSN202, \
          XB_T(orig) XB_T(CSOSN) XB_T(modBCST) XB_T(pMVAST) XB_T(pRedBCST) XB_T(vBCST) \
          XB_T(pICMSST) XB_T(vICMSST) XB_T(vBCFCPST) XB_T(pFCPST) XB_T(vFCPST))
#define NFE400_ICMSSN500 \
  XB_NODE(ICMSSN500, \
          XB_T(orig) XB_T(CSOSN) XB_T(vBCSTRet) XB_T(pST) XB_T(vICMSSTRet) XB_T(vBCFCPSTRet) \
          XB_T(pFCPSTRet) XB_T(vFCPSTRet))
#define NFE400_ICMSSN900 \
  XB_NODE(ICMSSN900, \
          XB_T(orig) XB_T(CSOSN) XB_T(modBC) XB_T(vBC) XB_T(pRedBC) XB_T(pICMS) XB_T(vICMS) \
          XB_T(modBCST) XB_T(pMVAST) XB_T(pRedBCST) XB_T(vBCST) XB_T(pICMSST) XB_T(vICMSST) \
          XB_T(vBCFCPST) XB_T(pFCPST) XB_T(vFCPST) XB_T(pCredSN) XB_T(vCredICMSSN))
#define NFE400_TIpi \
  XB_NODE(TIpi, \
          XB_T(CNPJProd) XB_T(cSelo) XB_T(qSelo) XB_T(cEnq) XB_C(IPITrib, IPITrib) \
          XB_C(IPINT, IPINT))
#define NFE400_ICMSUFDest \
  XB_NODE(ICMSUFDest, \
          XB_T(vBCUFDest) XB_T(vBCFCPUFDest) XB_T(pFCPUFDest) XB_T(pICMSUFDest) \
          XB_T(pICMSInter) XB_T(pICMSInterPart) XB_T(vFCPUFDest) XB_T(vICMSUFDest) \
          XB_T(vICMSUFRemet))
#define NFE400_ICMSTot \
  XB_NODE(ICMSTot, \
          XB_T(vBC) XB_T(vICMS) XB_T(vICMSDeson) XB_T(vFCPUFDest) XB_T(vICMSUFDest) \
          XB_T(vICMSUFRemet) XB_T(vFCP) XB_T(vBCST) XB_T(vST) XB_T(vFCPST) XB_T(vFCPSTRet) \
          XB_T(vProd) XB_T(vFrete) XB_T(vSeg) XB_T(vDesc) XB_T(vII) XB_T(vIPI) XB_T(vIPIDevol) \
          XB_T(vPIS) XB_T(vCOFINS) XB_T(vOutro) XB_T(vNF) XB_T(vTotTrib))
#define NFE400_Pag \
  XB_NODE(Pag, \
          XB_C(detPag, DetPag) XB_T(vTroco))
#define NFE400_DetPag \
  XB_NODE(DetPag, \
          XB_T(indPag) XB_T(tPag) XB_T(vPag) XB_C(card, Card))
#define NFE400_Card \
  XB_NODE(Card, \
          XB_T(tpIntegra) XB_T(CNPJ) XB_T(tBand) XB_T(cAut))

// The unit's types in declaration order.
#define PROCNFE_V400_TYPES \
  NFE_TNfeProc NFE400_TNFe NFE_InfNFe NFE400_InfNFeSupl NFE_TProtNFe NFE_InfProt \
  NFE400_Ide NFE_NFref XB_LISTOF(NFref) NFE_RefNF NFE_RefNFP NFE_RefECF NFE_Emit \
  NFE_TEnderEmi NFE_Avulsa NFE_Dest NFE_TEndereco NFE_TLocal NFE_AutXML NFE_Det \
  XB_LISTOF(Det) NFE400_Prod NFE_DI NFE_Adi NFE_DetExport XB_LISTOF(DetExport) \
  NFE_ExportInd NFE400_Rastro XB_LISTOF(Rastro) NFE_VeicProd NFE400_Med NFE_Arma \
  XB_LISTOF(Arma) NFE400_Comb NFE_CIDE NFE400_Encerrante NFE400_Imposto NFE_ICMS \
  NFE400_ICMS00 NFE400_ICMS10 NFE400_ICMS20 NFE400_ICMS30 NFE_ICMS40 NFE400_ICMS51 \
  NFE400_ICMS60 NFE400_ICMS70 NFE400_ICMS90 NFE_ICMSPart NFE_ICMSST NFE_ICMSSN101 \
  NFE_ICMSSN102 NFE400_ICMSSN201 NFE400_ICMSSN202 NFE400_ICMSSN500 NFE400_ICMSSN900 \
  NFE400_TIpi NFE_IPITrib NFE_IPINT NFE_II NFE_ISSQN NFE_PIS NFE_PISAliq NFE_PISQtde \
  NFE_PISNT NFE_PISOutr NFE_PISST NFE_COFINS NFE_COFINSAliq NFE_COFINSQtde NFE_COFINSNT \
  NFE_COFINSOutr NFE_COFINSST NFE400_ICMSUFDest NFE_ImpostoDevol NFE_IPI NFE_Total \
  NFE400_ICMSTot NFE_ISSQNtot NFE_RetTrib NFE_Transp NFE_Transporta NFE_RetTransp \
  NFE_TVeiculo XB_LISTOF(TVeiculo) NFE_Vol XB_LISTOF(Vol) NFE_Lacres XB_LISTOF(Lacres) \
  NFE_Cobr NFE_Fat NFE_Dup NFE400_Pag NFE400_DetPag NFE400_Card NFE_InfAdic NFE_ObsCont \
  NFE_ObsFisco NFE_ProcRef NFE_Exporta NFE_Compra NFE_Cana NFE_ForDia XB_LISTOF(ForDia) \
  NFE_Deduc NFE_SignatureType NFE_SignedInfoType NFE_CanonicalizationMethod \
  NFE_SignatureMethod NFE_ReferenceType NFE_TransformsType NFE_TransformType \
  NFE_DigestMethod NFE_SignatureValueType NFE_KeyInfoType NFE_X509DataType \
  XB_TEXTLIST(NVEList, true)
// clang-format on

namespace procNFe_v400 {

inline constexpr const char* kNFeNamespace = "http://www.portalfiscal.inf.br/nfe";

#define XMLBIND_TYPES PROCNFE_V400_TYPES
#include "xmlbind/DeclareFamily.inc"
#undef XMLBIND_TYPES

extern const xmlbind::FamilyInfo kFamily;

// The document element nfeProc as the layout 4.00 root; fails with
// "Interface not supported" when the document holds anything else.
IXMLTNfeProc* BindNfeProc400(xmlbind::TXMLDocument& Doc);

}  // namespace procNFe_v400
