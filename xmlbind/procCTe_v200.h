#pragma once
// CT-e binding, layout 2.00: typed access to an authorised CT-e (root cteProc).
#include "xmlbind/CTeTypes.h"
#include "xmlbind/XMLBinding.h"

// clang-format off
// Types of layout 2.00 that layout 1.04 lacks or has otherwise.
#define CTE200_InfCte \
  XB_NODE(InfCte, \
          XB_A(versao) XB_A(Id) XB_C(ide, Ide) XB_CR(compl_, "compl", Compl) XB_C(emit, Emit) \
          XB_C(rem, Rem) XB_C(exped, Exped) XB_C(receb, Receb) XB_C(dest, Dest) \
          XB_C(vPrest, VPrest) XB_C(imp, Imp) XB_C(infCTeNorm, InfCTeNorm) \
          XB_C(infCteComp, InfCteComp) XB_C(infCteAnu, InfCteAnu) XB_C(autXML, AutXML))
#define CTE200_Rem \
  XB_NODE(Rem, \
          XB_T(CNPJ) XB_T(CPF) XB_T(IE) XB_T(xNome) XB_T(xFant) XB_T(fone) \
          XB_C(enderReme, TEndereco) XB_T(email) XB_C(locColeta, TEndReEnt))
#define CTE200_InfCTeNorm \
  XB_NODE(InfCTeNorm, \
          XB_C(infCarga, InfCarga) XB_C(infDoc, InfDoc) XB_C(docAnt, DocAnt) \
          XB_L(seg, Seg, FSeg) XB_C(infModal, InfModal) XB_L(peri, Peri, FPeri) \
          XB_L(veicNovos, VeicNovos, FVeicNovos) XB_C(cobr, Cobr) XB_C(infCteSub, InfCteSub))
#define CTE200_InfDoc \
  XB_NODE(InfDoc, \
          XB_L(infNF, InfNF, FInfNF) XB_L(infNFe, InfNFe, FInfNFe) \
          XB_L(infOutros, InfOutros, FInfOutros))
// The units of transport and of cargo that carry a document's goods.
#define CTE200_UNITS \
  XB_L(infUnidTransp, TUnidadeTransp, FInfUnidTransp) \
  XB_L(infUnidCarga, TUnidCarga, FInfUnidCarga)
#define CTE200_InfNF \
  XB_NODE(InfNF, \
          XB_T(nRoma) XB_T(nPed) XB_T(mod) XB_T(serie) XB_T(nDoc) XB_T(dEmi) XB_T(vBC) \
          XB_T(vICMS) XB_T(vBCST) XB_T(vST) XB_T(vProd) XB_T(vNF) XB_T(nCFOP) XB_T(nPeso) \
          XB_T(PIN) XB_T(dPrev) CTE200_UNITS)
#define CTE200_TUnidadeTransp \
  XB_NODE(TUnidadeTransp, \
          XB_T(tpUnidTransp) XB_T(idUnidTransp) \
          XB_L(lacUnidTransp, LacUnidTransp, FLacUnidTransp) \
          XB_L(infUnidCarga, TUnidCarga, FInfUnidCarga) XB_T(qtdRat))
#define CTE200_LacUnidTransp XB_NODE(LacUnidTransp, XB_T(nLacre))
#define CTE200_TUnidCarga \
  XB_NODE(TUnidCarga, \
          XB_T(tpUnidCarga) XB_T(idUnidCarga) XB_L(lacUnidCarga, LacUnidCarga, FLacUnidCarga) \
          XB_T(qtdRat))
#define CTE200_LacUnidCarga XB_NODE(LacUnidCarga, XB_T(nLacre))
#define CTE200_InfNFe XB_NODE(InfNFe, XB_T(chave) XB_T(PIN) XB_T(dPrev) CTE200_UNITS)
#define CTE200_InfOutros \
  XB_NODE(InfOutros, \
          XB_T(tpDoc) XB_T(descOutros) XB_T(nDoc) XB_T(dEmi) XB_T(vDocFisc) XB_T(dPrev) \
          CTE200_UNITS)
#define CTE200_RefNF \
  XB_NODE(RefNF, \
          XB_T(CNPJ) XB_T(CPF) XB_T(mod) XB_T(serie) XB_T(subserie) XB_T(nro) XB_T(valor) \
          XB_T(dEmi))
#define CTE200_InfCteComp XB_NODE(InfCteComp, XB_T(chave))
#define CTE200_AutXML XB_NODE(AutXML, XB_T(CNPJ) XB_T(CPF))

// The unit's types in declaration order.
#define PROCCTE_V200_TYPES                                                                   \
  CTE_CteProc CTE_TCTe CTE200_InfCte CTE_Ide CTE_Toma03 CTE_Toma4 CTE_TEndereco CTE_Compl  \
  CTE_Fluxo CTE_Pass XB_LISTOF(Pass) CTE_Entrega CTE_SemData CTE_ComData CTE_NoPeriodo     \
  CTE_SemHora CTE_ComHora CTE_NoInter CTE_ObsCont CTE_ObsFisco                             \
  CTE_Emit CTE_TEndeEmi CTE200_Rem CTE_TEndReEnt CTE_Exped CTE_Receb CTE_Dest              \
  CTE_VPrest CTE_Comp XB_LISTOF(Comp) CTE_Imp CTE_TImp CTE_ICMS00 CTE_ICMS20 CTE_ICMS45    \
  CTE_ICMS60 CTE_ICMS90 CTE_ICMSOutraUF CTE_ICMSSN                                         \
  CTE200_InfCTeNorm CTE_InfCarga CTE_InfQ XB_LISTOF(InfQ) CTE200_InfDoc CTE200_InfNF       \
  XB_LISTOF(InfNF) CTE200_TUnidadeTransp XB_LISTOF(TUnidadeTransp) CTE200_LacUnidTransp    \
  XB_LISTOF(LacUnidTransp) CTE200_TUnidCarga XB_LISTOF(TUnidCarga) CTE200_LacUnidCarga     \
  XB_LISTOF(LacUnidCarga) CTE200_InfNFe XB_LISTOF(InfNFe) CTE200_InfOutros                 \
  XB_LISTOF(InfOutros) CTE_DocAnt CTE_EmiDocAnt CTE_IdDocAnt XB_LISTOF(IdDocAnt)           \
  CTE_IdDocAntPap XB_LISTOF(IdDocAntPap) CTE_IdDocAntEle XB_LISTOF(IdDocAntEle) CTE_Seg    \
  XB_LISTOF(Seg) CTE_InfModal CTE_Peri XB_LISTOF(Peri) CTE_VeicNovos XB_LISTOF(VeicNovos)  \
  CTE_Cobr CTE_Fat CTE_Dup XB_LISTOF(Dup) CTE_InfCteSub CTE_TomaICMS CTE200_RefNF          \
  CTE_TomaNaoICMS CTE200_InfCteComp CTE_InfCteAnu CTE200_AutXML CTE_SIGNATURE_TYPES        \
  CTE_TProtCTe CTE_InfProt
// clang-format on

namespace procCTe_v200 {

inline constexpr const char* kCTeNamespace = "http://www.portalfiscal.inf.br/cte";

#define XMLBIND_TYPES PROCCTE_V200_TYPES
#include "xmlbind/DeclareFamily.inc"
#undef XMLBIND_TYPES

extern const xmlbind::FamilyInfo kFamily;

// The document element cteProc as the layout 2.00 root; fails with
// "Interface not supported" when the document holds anything else.
// Callers that must tell the layout first read versao through it.
IXMLCteProc* BindCteProc200(xmlbind::TXMLDocument& Doc);

}  // namespace procCTe_v200
