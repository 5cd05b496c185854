#pragma once
// CT-e binding, layout 1.04: typed access to an authorised CT-e (root cteProc).
// A family of its own: its types share names, not objects, with layout 2.00.
#include "xmlbind/CTeTypes.h"
#include "xmlbind/XMLBinding.h"

// clang-format off
// Types of layout 1.04 that layout 2.00 lacks or has otherwise. The
// documents carried are listed under the sender, not under infCTeNorm.
#define CTE104_InfCte \
  XB_NODE(InfCte, \
          XB_A(versao) XB_A(Id) XB_C(ide, Ide) XB_CR(compl_, "compl", Compl) XB_C(emit, Emit) \
          XB_C(rem, Rem) XB_C(exped, Exped) XB_C(receb, Receb) XB_C(dest, Dest) \
          XB_C(vPrest, VPrest) XB_C(imp, Imp) XB_C(infCTeNorm, InfCTeNorm) \
          XB_C(infCteComp, InfCteComp) XB_C(infCteAnu, InfCteAnu))
#define CTE104_Rem \
  XB_NODE(Rem, \
          XB_T(CNPJ) XB_T(CPF) XB_T(IE) XB_T(xNome) XB_T(xFant) XB_T(fone) \
          XB_C(enderReme, TEndereco) XB_T(email) XB_L(infNF, InfNF, FInfNF) \
          XB_L(infNFe, InfNFe, FInfNFe) XB_L(infOutros, InfOutros, FInfOutros))
#define CTE104_InfNF \
  XB_NODE(InfNF, \
          XB_T(nRoma) XB_T(nPed) XB_T(mod) XB_T(serie) XB_T(nDoc) XB_T(dEmi) XB_T(vBC) \
          XB_T(vICMS) XB_T(vBCST) XB_T(vST) XB_T(vProd) XB_T(vNF) XB_T(nCFOP) XB_T(nPeso) \
          XB_T(PIN) XB_C(locRet, TEndReEnt))
#define CTE104_InfNFe XB_NODE(InfNFe, XB_T(chave) XB_T(PIN))
#define CTE104_InfOutros \
  XB_NODE(InfOutros, XB_T(tpDoc) XB_T(descOutros) XB_T(nDoc) XB_T(dEmi) XB_T(vDocFisc))
#define CTE104_InfCTeNorm \
  XB_NODE(InfCTeNorm, \
          XB_C(infCarga, InfCarga) XB_L(contQt, ContQt, FContQt) XB_C(docAnt, DocAnt) \
          XB_L(seg, Seg, FSeg) XB_C(infModal, InfModal) XB_L(peri, Peri, FPeri) \
          XB_L(veicNovos, VeicNovos, FVeicNovos) XB_C(cobr, Cobr) XB_C(infCteSub, InfCteSub))
#define CTE104_ContQt \
  XB_NODE(ContQt, XB_T(nCont) XB_L(lacContQt, LacContQt, FLacContQt) XB_T(dPrev))
#define CTE104_LacContQt XB_NODE(LacContQt, XB_T(nLacre))
#define CTE104_RefNF \
  XB_NODE(RefNF, \
          XB_T(CNPJ) XB_T(mod) XB_T(serie) XB_T(subserie) XB_T(nro) XB_T(valor) XB_T(dEmi))
#define CTE104_InfCteComp \
  XB_NODE(InfCteComp, XB_T(chave) XB_C(vPresComp, VPresComp) XB_C(impComp, ImpComp))
#define CTE104_VPresComp \
  XB_NODE(VPresComp, XB_T(vTPrest) XB_L(compComp, CompComp, FCompComp))
#define CTE104_CompComp XB_NODE(CompComp, XB_T(xNome) XB_T(vComp))
// The complement's ICMS is read through the same type as the service's.
#define CTE104_ImpComp \
  XB_NODE(ImpComp, XB_C(ICMSComp, TImp) XB_T(vTotTrib) XB_T(infAdFisco))

// The unit's types in declaration order.
#define PROCCTE_V104_TYPES                                                                   \
  CTE_CteProc CTE_TCTe CTE104_InfCte CTE_Ide CTE_Toma03 CTE_Toma4 CTE_TEndereco CTE_Compl  \
  CTE_Fluxo CTE_Pass XB_LISTOF(Pass) CTE_Entrega CTE_SemData CTE_ComData CTE_NoPeriodo     \
  CTE_SemHora CTE_ComHora CTE_NoInter CTE_ObsCont CTE_ObsFisco                             \
  CTE_Emit CTE_TEndeEmi CTE104_Rem CTE104_InfNF XB_LISTOF(InfNF) CTE_TEndReEnt             \
  CTE104_InfNFe XB_LISTOF(InfNFe) CTE104_InfOutros XB_LISTOF(InfOutros) CTE_Exped          \
  CTE_Receb CTE_Dest CTE_VPrest CTE_Comp XB_LISTOF(Comp) CTE_Imp CTE_TImp CTE_ICMS00       \
  CTE_ICMS20 CTE_ICMS45 CTE_ICMS60 CTE_ICMS90 CTE_ICMSOutraUF CTE_ICMSSN                   \
  CTE104_InfCTeNorm CTE_InfCarga CTE_InfQ XB_LISTOF(InfQ) CTE104_ContQt XB_LISTOF(ContQt)  \
  CTE104_LacContQt XB_LISTOF(LacContQt) CTE_DocAnt CTE_EmiDocAnt CTE_IdDocAnt              \
  XB_LISTOF(IdDocAnt) CTE_IdDocAntPap XB_LISTOF(IdDocAntPap) CTE_IdDocAntEle               \
  XB_LISTOF(IdDocAntEle) CTE_Seg XB_LISTOF(Seg) CTE_InfModal CTE_Peri XB_LISTOF(Peri)      \
  CTE_VeicNovos XB_LISTOF(VeicNovos) CTE_Cobr CTE_Fat CTE_Dup XB_LISTOF(Dup)               \
  CTE_InfCteSub CTE_TomaICMS CTE104_RefNF CTE_TomaNaoICMS CTE104_InfCteComp                \
  CTE104_VPresComp CTE104_CompComp XB_LISTOF(CompComp) CTE104_ImpComp CTE_InfCteAnu        \
  CTE_SIGNATURE_TYPES CTE_TProtCTe CTE_InfProt
// clang-format on

namespace procCTe_v104 {

inline constexpr const char* kCTeNamespace = "http://www.portalfiscal.inf.br/cte";

#define XMLBIND_TYPES PROCCTE_V104_TYPES
#include "xmlbind/DeclareFamily.inc"
#undef XMLBIND_TYPES

extern const xmlbind::FamilyInfo kFamily;

// The document element cteProc as the layout 1.04 root; the version is not
// tested, so a 2.00 document binds too (its carried documents stay unseen).
IXMLCteProc* BindCteProc104(xmlbind::TXMLDocument& Doc);

}  // namespace procCTe_v104
