#pragma once
// NF-e binding, layout 2.00: typed access to an authorised NF-e (root nfeProc).
// A family of its own: its types share names, not objects, with later layouts.
#include "xmlbind/NFeTypes.h"
#include "xmlbind/XMLBinding.h"

// clang-format off
// Types of layout 2.00 that the later layouts have otherwise.
#define NFE200_TNFe \
  XB_NODE(TNFe, XB_C(infNFe, InfNFe) XB_CN(Signature, SignatureType, XMLBIND_DSIG_NS))
#define NFE200_InfNFe \
  XB_NODE(InfNFe, \
          XB_A(versao) XB_A(Id) XB_C(ide, Ide) XB_C(emit, Emit) XB_C(avulsa, Avulsa) \
          XB_C(dest, Dest) XB_C(retirada, TLocal) XB_C(entrega, TLocal) XB_L(det, Det, FDet) \
          XB_C(total, Total) XB_C(transp, Transp) XB_C(cobr, Cobr) XB_C(infAdic, InfAdic) \
          XB_C(exporta, Exporta) XB_C(compra, Compra) XB_C(cana, Cana))
// Layout 2.00 dates the invoice with dEmi and gives exit date and time apart.
#define NFE200_Ide \
  XB_NODE(Ide, \
          XB_T(cUF) XB_T(cNF) XB_T(natOp) XB_T(indPag) XB_T(mod) XB_T(serie) XB_T(nNF) \
          XB_T(dEmi) XB_T(dSaiEnt) XB_T(hSaiEnt) XB_T(tpNF) XB_T(cMunFG) \
          XB_L(NFref, NFref, FNFref) XB_T(tpImp) XB_T(tpEmis) XB_T(cDV) XB_T(tpAmb) \
          XB_T(finNFe) XB_T(procEmi) XB_T(verProc) XB_T(dhCont) XB_T(xJust))
#define NFE200_Dest \
  XB_NODE(Dest, \
          XB_T(CNPJ) XB_T(CPF) XB_T(xNome) XB_C(enderDest, TEndereco) XB_T(IE) XB_T(ISUF) \
          XB_T(email))
#define NFE200_Det \
  XB_NODE(Det, XB_A(nItem) XB_C(prod, Prod) XB_C(imposto, Imposto) XB_T(infAdProd))
#define NFE200_Prod \
  XB_NODE(Prod, \
          XB_T(cProd) XB_T(cEAN) XB_T(xProd) XB_T(NCM) XB_T(EXTIPI) XB_T(CFOP) XB_T(uCom) \
          XB_T(qCom) XB_T(vUnCom) XB_T(vProd) XB_T(cEANTrib) XB_T(uTrib) XB_T(qTrib) \
          XB_T(vUnTrib) XB_T(vFrete) XB_T(vSeg) XB_T(vDesc) XB_T(vOutro) XB_T(indTot) \
          XB_C(DI, DI) XB_T(xPed) XB_T(nItemPed) XB_C(veicProd, VeicProd) XB_L(med, Med, FMed) \
          XB_L(arma, Arma, FArma) XB_C(comb, Comb))
#define NFE200_DI \
  XB_NODE(DI, \
          XB_T(nDI) XB_T(dDI) XB_T(xLocDesemb) XB_T(UFDesemb) XB_T(dDesemb) \
          XB_T(cExportador) XB_C(adi, Adi))
#define NFE200_Adi \
  XB_NODE(Adi, XB_T(nAdicao) XB_T(nSeqAdic) XB_T(cFabricante) XB_T(vDescDI))
#define NFE200_Med XB_NODE(Med, XB_T(nLote) XB_T(qLote) XB_T(dFab) XB_T(dVal) XB_T(vPMC))
#define NFE200_Comb \
  XB_NODE(Comb, XB_T(cProdANP) XB_T(CODIF) XB_T(qTemp) XB_T(UFCons) XB_C(CIDE, CIDE))
#define NFE200_Imposto \
  XB_NODE(Imposto, \
          XB_C(ICMS, ICMS) XB_C(IPI, IPI) XB_C(II, II) XB_C(ISSQN, ISSQN) XB_C(PIS, PIS) \
          XB_C(PISST, PISST) XB_C(COFINS, COFINS) XB_C(COFINSST, COFINSST))
#define NFE200_ICMS00 \
  XB_NODE(ICMS00, XB_T(orig) XB_T(CST) XB_T(modBC) XB_T(vBC) XB_T(pICMS) XB_T(vICMS))
// The substitution members that several situations end with.
#define NFE200_ST \
  XB_T(modBCST) XB_T(pMVAST) XB_T(pRedBCST) XB_T(vBCST) XB_T(pICMSST) XB_T(vICMSST)
#define NFE200_ICMS10 \
  XB_NODE(ICMS10, \
          XB_T(orig) XB_T(CST) XB_T(modBC) XB_T(vBC) XB_T(pICMS) XB_T(vICMS) NFE200_ST)
#define NFE200_ICMS20 \
  XB_NODE(ICMS20, \
          XB_T(orig) XB_T(CST) XB_T(modBC) XB_T(pRedBC) XB_T(vBC) XB_T(pICMS) XB_T(vICMS))
#define NFE200_ICMS30 XB_NODE(ICMS30, XB_T(orig) XB_T(CST) NFE200_ST)
#define NFE200_ICMS40 \
  XB_NODE(ICMS40, XB_T(orig) XB_T(CST) XB_T(vICMS) XB_T(motDesICMS))
#define NFE200_ICMS51 \
  XB_NODE(ICMS51, \
          XB_T(orig) XB_T(CST) XB_T(modBC) XB_T(pRedBC) XB_T(vBC) XB_T(pICMS) XB_T(vICMS))
#define NFE200_ICMS60 \
  XB_NODE(ICMS60, XB_T(orig) XB_T(CST) XB_T(vBCSTRet) XB_T(vICMSSTRet))
#define NFE200_ICMS70 \
  XB_NODE(ICMS70, \
          XB_T(orig) XB_T(CST) XB_T(modBC) XB_T(pRedBC) XB_T(vBC) XB_T(pICMS) XB_T(vICMS) \
          NFE200_ST)
#define NFE200_ICMS90 \
  XB_NODE(ICMS90, \
          XB_T(orig) XB_T(CST) XB_T(modBC) XB_T(vBC) XB_T(pRedBC) XB_T(pICMS) XB_T(vICMS) \
          NFE200_ST)
#define NFE200_ICMSSN201 \
  XB_NODE(ICMSSN201, XB_T(orig) XB_T(CSOSN) NFE200_ST XB_T(pCredSN) XB_T(vCredICMSSN))
#define NFE200_ICMSSN202 XB_NODE(ICMSSN202, XB_T(orig) XB_T(CSOSN) NFE200_ST)
#define NFE200_ICMSSN500 \
  XB_NODE(ICMSSN500, XB_T(orig) XB_T(CSOSN) XB_T(vBCSTRet) XB_T(vICMSSTRet))
#define NFE200_ICMSSN900 \
  XB_NODE(ICMSSN900, \
          XB_T(orig) XB_T(CSOSN) XB_T(modBC) XB_T(vBC) XB_T(pRedBC) XB_T(pICMS) XB_T(vICMS) \
          NFE200_ST XB_T(pCredSN) XB_T(vCredICMSSN))
#define NFE200_IPI \
  XB_NODE(IPI, \
          XB_T(clEnq) XB_T(CNPJProd) XB_T(cSelo) XB_T(qSelo) XB_T(cEnq) \
          XB_C(IPITrib, IPITrib) XB_C(IPINT, IPINT))
#define NFE200_ISSQN \
  XB_NODE(ISSQN, \
          XB_T(vBC) XB_T(vAliq) XB_T(vISSQN) XB_T(cMunFG) XB_T(cListServ) XB_T(cSitTrib))
#define NFE200_ICMSTot \
  XB_NODE(ICMSTot, \
          XB_T(vBC) XB_T(vICMS) XB_T(vBCST) XB_T(vST) XB_T(vProd) XB_T(vFrete) XB_T(vSeg) \
          XB_T(vDesc) XB_T(vII) XB_T(vIPI) XB_T(vPIS) XB_T(vCOFINS) XB_T(vOutro) XB_T(vNF))
#define NFE200_ISSQNtot \
  XB_NODE(ISSQNtot, XB_T(vServ) XB_T(vBC) XB_T(vISS) XB_T(vPIS) XB_T(vCOFINS))
// Only the first obsCont and obsFisco are typed; every procRef is.
#define NFE200_InfAdic \
  XB_NODE(InfAdic, \
          XB_T(infAdFisco) XB_T(infCpl) XB_C(obsCont, ObsCont) XB_C(obsFisco, ObsFisco) \
          XB_L(procRef, ProcRef, FProcRef))
#define NFE200_Exporta XB_NODE(Exporta, XB_T(UFEmbarq) XB_T(xLocEmbarq))

// The unit's types in declaration order.
#define PROCNFE_V200_TYPES                                                                 \
  NFE_TNfeProc NFE200_TNFe NFE200_InfNFe NFE200_Ide NFE_NFref XB_LISTOF(NFref) NFE_RefNF  \
  NFE_RefNFP NFE_RefECF NFE_Emit NFE_TEnderEmi NFE_Avulsa NFE200_Dest NFE_TEndereco       \
  NFE_TLocal                                                                              \
  NFE200_Det XB_LISTOF(Det) NFE200_Prod NFE200_DI NFE200_Adi NFE_VeicProd NFE200_Med      \
  XB_LISTOF(Med) NFE_Arma XB_LISTOF(Arma) NFE200_Comb NFE_CIDE                            \
  NFE200_Imposto NFE_ICMS NFE200_ICMS00 NFE200_ICMS10 NFE200_ICMS20 NFE200_ICMS30        \
  NFE200_ICMS40 NFE200_ICMS51 NFE200_ICMS60 NFE200_ICMS70 NFE200_ICMS90 NFE_ICMSPart     \
  NFE_ICMSST NFE_ICMSSN101 NFE_ICMSSN102 NFE200_ICMSSN201 NFE200_ICMSSN202               \
  NFE200_ICMSSN500 NFE200_ICMSSN900                                                      \
  NFE200_IPI NFE_IPITrib NFE_IPINT NFE_II NFE200_ISSQN NFE_PIS NFE_PISAliq NFE_PISQtde   \
  NFE_PISNT NFE_PISOutr NFE_PISST NFE_COFINS NFE_COFINSAliq NFE_COFINSQtde NFE_COFINSNT  \
  NFE_COFINSOutr NFE_COFINSST                                                            \
  NFE_Total NFE200_ICMSTot NFE200_ISSQNtot NFE_RetTrib                                   \
  NFE_Transp NFE_Transporta NFE_RetTransp NFE_TVeiculo XB_LISTOF(TVeiculo) NFE_Vol       \
  XB_LISTOF(Vol) NFE_Lacres XB_LISTOF(Lacres)                                            \
  NFE_Cobr NFE_Fat NFE_Dup NFE200_InfAdic NFE_ObsCont NFE_ObsFisco NFE_ProcRef           \
  XB_LISTOF(ProcRef) NFE200_Exporta NFE_Compra NFE_Cana NFE_ForDia XB_LISTOF(ForDia)     \
  NFE_Deduc                                                                              \
  NFE_SignatureType NFE_SignedInfoType NFE_CanonicalizationMethod NFE_SignatureMethod    \
  NFE_ReferenceType NFE_TransformsType NFE_TransformType NFE_DigestMethod                \
  NFE_SignatureValueType NFE_KeyInfoType NFE_X509DataType NFE_TProtNFe NFE_InfProt
// clang-format on

namespace procNFe_v200 {

inline constexpr const char* kNFeNamespace = "http://www.portalfiscal.inf.br/nfe";

#define XMLBIND_TYPES PROCNFE_V200_TYPES
#include "xmlbind/DeclareFamily.inc"
#undef XMLBIND_TYPES

extern const xmlbind::FamilyInfo kFamily;

// The document element nfeProc as the layout 2.00 root; fails with
// "Interface not supported" when the document holds anything else.
IXMLTNfeProc* BindNfeProc200(xmlbind::TXMLDocument& Doc);

}  // namespace procNFe_v200
