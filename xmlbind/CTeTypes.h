#pragma once
// The CT-e types that layouts 2.00 and 1.04 share, as type-list entries for
// the binding frame (see XMLBinding.h). Each CTE_<Type> is one entry; the
// family headers list them with their own types in their unit's order.
// The XML-signature types are those of NFeTypes.h: the same standard.
#include "xmlbind/NFeTypes.h"

// clang-format off
#define CTE_CteProc XB_NODE(CteProc, XB_A(versao) XB_C(CTe, TCTe) XB_C(protCTe, TProtCTe))

#define CTE_TCTe \
  XB_NODE(TCTe, XB_C(infCte, InfCte) XB_CN(Signature, SignatureType, XMLBIND_DSIG_NS))

#define CTE_Ide \
  XB_NODE(Ide, \
          XB_T(cUF) XB_T(cCT) XB_T(CFOP) XB_T(natOp) XB_T(forPag) XB_T(mod) XB_T(serie) \
          XB_T(nCT) XB_T(dhEmi) XB_T(tpImp) XB_T(tpEmis) XB_T(cDV) XB_T(tpAmb) XB_T(tpCTe) \
          XB_T(procEmi) XB_T(verProc) XB_T(refCTE) XB_T(cMunEnv) XB_T(xMunEnv) XB_T(UFEnv) \
          XB_T(modal) XB_T(tpServ) XB_T(cMunIni) XB_T(xMunIni) XB_T(UFIni) XB_T(cMunFim) \
          XB_T(xMunFim) XB_T(UFFim) XB_T(retira) XB_T(xDetRetira) XB_C(toma03, Toma03) \
          XB_C(toma4, Toma4) XB_T(dhCont) XB_T(xJust))

#define CTE_Toma03 XB_NODE(Toma03, XB_T(toma))

#define CTE_Toma4 \
  XB_NODE(Toma4, \
          XB_T(toma) XB_T(CNPJ) XB_T(CPF) XB_T(IE) XB_T(xNome) XB_T(xFant) XB_T(fone) \
          XB_C(enderToma, TEndereco) XB_T(email))

#define CTE_TEndereco \
  XB_NODE(TEndereco, \
          XB_T(xLgr) XB_T(nro) XB_T(xCpl) XB_T(xBairro) XB_T(cMun) XB_T(xMun) XB_T(CEP) XB_T(UF) \
          XB_T(cPais) XB_T(xPais))

#define CTE_Compl \
  XB_NODE(Compl, \
          XB_T(xCaracAd) XB_T(xCaracSer) XB_T(xEmi) XB_C(fluxo, Fluxo) XB_C(Entrega, Entrega) \
          XB_T(origCalc) XB_T(destCalc) XB_T(xObs) XB_C(ObsCont, ObsCont) \
          XB_C(ObsFisco, ObsFisco))

#define CTE_Fluxo \
  XB_NODE(Fluxo, XB_T(xOrig) XB_L(pass, Pass, FPass) XB_T(xDest) XB_T(xRota))

#define CTE_Pass XB_NODE(Pass, XB_T(xPass))

#define CTE_Entrega \
  XB_NODE(Entrega, \
          XB_C(semData, SemData) XB_C(comData, ComData) XB_C(noPeriodo, NoPeriodo) \
          XB_C(semHora, SemHora) XB_C(comHora, ComHora) XB_C(noInter, NoInter))

#define CTE_SemData XB_NODE(SemData, XB_T(tpPer))
#define CTE_ComData XB_NODE(ComData, XB_T(tpPer) XB_T(dProg))
#define CTE_NoPeriodo XB_NODE(NoPeriodo, XB_T(tpPer) XB_T(dIni) XB_T(dFim))
#define CTE_SemHora XB_NODE(SemHora, XB_T(tpHor))
#define CTE_ComHora XB_NODE(ComHora, XB_T(tpHor) XB_T(hProg))
#define CTE_NoInter XB_NODE(NoInter, XB_T(tpHor) XB_T(hIni) XB_T(hFim))

#define CTE_ObsCont XB_NODE(ObsCont, XB_A(xCampo) XB_T(xTexto))
#define CTE_ObsFisco XB_NODE(ObsFisco, XB_A(xCampo) XB_T(xTexto))

// Parties and addresses.
#define CTE_Emit \
  XB_NODE(Emit, XB_T(CNPJ) XB_T(IE) XB_T(xNome) XB_T(xFant) XB_C(enderEmit, TEndeEmi))

#define CTE_TEndeEmi \
  XB_NODE(TEndeEmi, \
          XB_T(xLgr) XB_T(nro) XB_T(xCpl) XB_T(xBairro) XB_T(cMun) XB_T(xMun) XB_T(CEP) XB_T(UF) \
          XB_T(fone))

#define CTE_TEndReEnt \
  XB_NODE(TEndReEnt, \
          XB_T(CNPJ) XB_T(CPF) XB_T(xNome) XB_T(xLgr) XB_T(nro) XB_T(xCpl) XB_T(xBairro) \
          XB_T(cMun) XB_T(xMun) XB_T(UF))

#define CTE_Exped \
  XB_NODE(Exped, \
          XB_T(CNPJ) XB_T(CPF) XB_T(IE) XB_T(xNome) XB_T(fone) XB_C(enderExped, TEndereco) \
          XB_T(email))

#define CTE_Receb \
  XB_NODE(Receb, \
          XB_T(CNPJ) XB_T(CPF) XB_T(IE) XB_T(xNome) XB_T(fone) XB_C(enderReceb, TEndereco) \
          XB_T(email))

#define CTE_Dest \
  XB_NODE(Dest, \
          XB_T(CNPJ) XB_T(CPF) XB_T(IE) XB_T(xNome) XB_T(fone) XB_T(ISUF) \
          XB_C(enderDest, TEndereco) XB_T(email) XB_C(locEnt, TEndReEnt))

// Service values and taxes.
#define CTE_VPrest XB_NODE(VPrest, XB_T(vTPrest) XB_T(vRec) XB_L(Comp, Comp, FComp))
#define CTE_Comp XB_NODE(Comp, XB_T(xNome) XB_T(vComp))
#define CTE_Imp XB_NODE(Imp, XB_C(ICMS, TImp) XB_T(vTotTrib) XB_T(infAdFisco))

#define CTE_TImp \
  XB_NODE(TImp, \
          XB_C(ICMS00, ICMS00) XB_C(ICMS20, ICMS20) XB_C(ICMS45, ICMS45) XB_C(ICMS60, ICMS60) \
          XB_C(ICMS90, ICMS90) XB_C(ICMSOutraUF, ICMSOutraUF) XB_C(ICMSSN, ICMSSN))

#define CTE_ICMS00 XB_NODE(ICMS00, XB_T(CST) XB_T(vBC) XB_T(pICMS) XB_T(vICMS))
#define CTE_ICMS20 \
  XB_NODE(ICMS20, XB_T(CST) XB_T(pRedBC) XB_T(vBC) XB_T(pICMS) XB_T(vICMS))
#define CTE_ICMS45 XB_NODE(ICMS45, XB_T(CST))
#define CTE_ICMS60 \
  XB_NODE(ICMS60, XB_T(CST) XB_T(vBCSTRet) XB_T(vICMSSTRet) XB_T(pICMSSTRet) XB_T(vCred))
#define CTE_ICMS90 \
  XB_NODE(ICMS90, XB_T(CST) XB_T(pRedBC) XB_T(vBC) XB_T(pICMS) XB_T(vICMS) XB_T(vCred))
#define CTE_ICMSOutraUF \
  XB_NODE(ICMSOutraUF, \
          XB_T(CST) XB_T(pRedBCOutraUF) XB_T(vBCOutraUF) XB_T(pICMSOutraUF) XB_T(vICMSOutraUF))
#define CTE_ICMSSN XB_NODE(ICMSSN, XB_T(indSN))

// Normal CT-e information.
#define CTE_InfCarga \
  XB_NODE(InfCarga, XB_T(vCarga) XB_T(proPred) XB_T(xOutCat) XB_L(infQ, InfQ, FInfQ))
#define CTE_InfQ XB_NODE(InfQ, XB_T(cUnid) XB_T(tpMed) XB_T(qCarga))

// docAnt is itself the list of its issuers.
#define CTE_DocAnt XB_COLL(DocAnt, emiDocAnt, EmiDocAnt, )
#define CTE_EmiDocAnt \
  XB_NODE(EmiDocAnt, \
          XB_T(CNPJ) XB_T(CPF) XB_T(IE) XB_T(UF) XB_T(xNome) \
          XB_L(idDocAnt, IdDocAnt, FIdDocAnt))
#define CTE_IdDocAnt \
  XB_NODE(IdDocAnt, \
          XB_L(idDocAntPap, IdDocAntPap, FIdDocAntPap) \
          XB_L(idDocAntEle, IdDocAntEle, FIdDocAntEle))
#define CTE_IdDocAntPap \
  XB_NODE(IdDocAntPap, XB_T(tpDoc) XB_T(serie) XB_T(subser) XB_T(nDoc) XB_T(dEmi))
#define CTE_IdDocAntEle XB_NODE(IdDocAntEle, XB_T(chave))

#define CTE_Seg \
  XB_NODE(Seg, XB_T(respSeg) XB_T(xSeg) XB_T(nApol) XB_T(nAver) XB_T(vCarga))
// The modal group inside is reached only as generic child nodes.
#define CTE_InfModal XB_NODE(InfModal, XB_A(versaoModal))
#define CTE_Peri \
  XB_NODE(Peri, \
          XB_T(nONU) XB_T(xNomeAE) XB_T(xClaRisco) XB_T(grEmb) XB_T(qTotProd) XB_T(qVolTipo) \
          XB_T(pontoFulgor))
#define CTE_VeicNovos \
  XB_NODE(VeicNovos, \
          XB_T(chassi) XB_T(cCor) XB_T(xCor) XB_T(cMod) XB_T(vUnit) XB_T(vFrete))

#define CTE_Cobr XB_NODE(Cobr, XB_C(fat, Fat) XB_L(dup, Dup, FDup))
#define CTE_Fat XB_NODE(Fat, XB_T(nFat) XB_T(vOrig) XB_T(vDesc) XB_T(vLiq))
#define CTE_Dup XB_NODE(Dup, XB_T(nDup) XB_T(dVenc) XB_T(vDup))

#define CTE_InfCteSub \
  XB_NODE(InfCteSub, \
          XB_T(chCte) XB_C(tomaICMS, TomaICMS) XB_C(tomaNaoICMS, TomaNaoICMS))
#define CTE_TomaICMS \
  XB_NODE(TomaICMS, XB_T(refNFe) XB_C(refNF, RefNF) XB_T(refCte))
#define CTE_TomaNaoICMS XB_NODE(TomaNaoICMS, XB_T(refCteAnu))

// Annulment and the authorisation protocol.
#define CTE_InfCteAnu XB_NODE(InfCteAnu, XB_T(chCte) XB_T(dEmi))

#define CTE_TProtCTe \
  XB_NODE(TProtCTe, \
          XB_A(versao) XB_C(infProt, InfProt) \
          XB_CN(Signature, SignatureType, XMLBIND_DSIG_NS))
#define CTE_InfProt \
  XB_NODE(InfProt, \
          XB_A(Id) XB_T(tpAmb) XB_T(verAplic) XB_T(chCTe) XB_T(dhRecbto) XB_T(nProt) \
          XB_T(digVal) XB_T(cStat) XB_T(xMotivo))

// The signature types in their unit order.
#define CTE_SIGNATURE_TYPES                                                                 \
  NFE_SignatureType NFE_SignedInfoType NFE_CanonicalizationMethod NFE_SignatureMethod      \
  NFE_ReferenceType NFE_TransformsType NFE_TransformType NFE_DigestMethod                  \
  NFE_SignatureValueType NFE_KeyInfoType NFE_X509DataType
// clang-format on
