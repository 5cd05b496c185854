#pragma once
// The NF-e types of layouts 4.00 and 3.10 as data for the binding frame (see
// XMLBinding.h). The layouts share most types; what only one layout has is
// marked NFE_V4(...) or NFE_V3(...), and each family header defines those two
// marks to keep or drop what they hold before it expands NFE_TYPES.

// clang-format off
#define NFE_TNfeProc \
  XB_NODE(TNfeProc, \
          XB_A(versao) XB_C(NFe, TNFe) XB_C(protNFe, TProtNFe))

#define NFE_TNFe \
  XB_NODE(TNFe, \
          XB_C(infNFe, InfNFe) NFE_V4(XB_C(infNFeSupl, InfNFeSupl)) \
          XB_CN(Signature, SignatureType, XMLBIND_DSIG_NS))

#define NFE_InfNFe \
  XB_NODE(InfNFe, \
          XB_A(versao) XB_A(Id) XB_C(ide, Ide) XB_C(emit, Emit) XB_C(avulsa, Avulsa) \
          XB_C(dest, Dest) XB_C(retirada, TLocal) XB_C(entrega, TLocal) XB_C(autXML, AutXML) \
          XB_L(det, Det, FDet) XB_C(total, Total) XB_C(transp, Transp) XB_C(cobr, Cobr) \
          XB_C(pag, Pag) XB_C(infAdic, InfAdic) XB_C(exporta, Exporta) XB_C(compra, Compra) \
          XB_C(cana, Cana))

#define NFE_InfNFeSupl \
  XB_NODE(InfNFeSupl, \
          XB_T(qrCode) XB_T(urlChave))

#define NFE_TProtNFe \
  XB_NODE(TProtNFe, \
          XB_A(versao) XB_C(infProt, InfProt) XB_CN(Signature, SignatureType, XMLBIND_DSIG_NS))

#define NFE_InfProt \
  XB_NODE(InfProt, \
          XB_A(Id) XB_T(tpAmb) XB_T(verAplic) XB_T(chNFe) XB_T(dhRecbto) XB_T(nProt) \
          XB_T(digVal) XB_T(cStat) XB_T(xMotivo))

#define NFE_Ide \
  XB_NODE(Ide, \
          XB_T(cUF) XB_T(cNF) XB_T(natOp) NFE_V3(XB_T(indPag)) XB_T(mod) XB_T(serie) XB_T(nNF) \
          XB_T(dhEmi) XB_T(dhSaiEnt) XB_T(tpNF) XB_T(idDest) XB_T(cMunFG) XB_T(tpImp) \
          XB_T(tpEmis) XB_T(cDV) XB_T(tpAmb) XB_T(finNFe) XB_T(indFinal) XB_T(indPres) \
          XB_T(procEmi) XB_T(verProc) XB_T(dhCont) XB_T(xJust) XB_L(NFref, NFref, FNFref))

#define NFE_NFref \
  XB_NODE(NFref, \
          XB_T(refNFe) XB_C(refNF, RefNF) XB_C(refNFP, RefNFP) XB_T(refCTe) \
          XB_C(refECF, RefECF))

#define NFE_RefNF \
  XB_NODE(RefNF, \
          XB_T(cUF) XB_T(AAMM) XB_T(CNPJ) XB_T(mod) XB_T(serie) XB_T(nNF))

#define NFE_RefNFP \
  XB_NODE(RefNFP, \
          XB_T(cUF) XB_T(AAMM) XB_T(CNPJ) XB_T(CPF) XB_T(IE) XB_T(mod) XB_T(serie) XB_T(nNF))

#define NFE_RefECF \
  XB_NODE(RefECF, \
          XB_T(mod) XB_T(nECF) XB_T(nCOO))

#define NFE_Emit \
  XB_NODE(Emit, \
          XB_T(CNPJ) XB_T(CPF) XB_T(xNome) XB_T(xFant) XB_C(enderEmit, TEnderEmi) XB_T(IE) \
          XB_T(IEST) XB_T(IM) XB_T(CNAE) XB_T(CRT))

#define NFE_TEnderEmi \
  XB_NODE(TEnderEmi, \
          XB_T(xLgr) XB_T(nro) XB_T(xCpl) XB_T(xBairro) XB_T(cMun) XB_T(xMun) XB_T(UF) \
          XB_T(CEP) XB_T(cPais) XB_T(xPais) XB_T(fone))

#define NFE_Avulsa \
  XB_NODE(Avulsa, \
          XB_T(CNPJ) XB_T(xOrgao) XB_T(matr) XB_T(xAgente) XB_T(fone) XB_T(UF) XB_T(nDAR) \
          XB_T(dEmi) XB_T(vDAR) XB_T(repEmi) XB_T(dPag))

#define NFE_Dest \
  XB_NODE(Dest, \
          XB_T(CNPJ) XB_T(CPF) XB_T(idEstrangeiro) XB_T(xNome) XB_C(enderDest, TEndereco) \
          XB_T(indIEDest) XB_T(IE) XB_T(ISUF) XB_T(IM) XB_T(email))

#define NFE_TEndereco \
  XB_NODE(TEndereco, \
          XB_T(xLgr) XB_T(nro) XB_T(xCpl) XB_T(xBairro) XB_T(cMun) XB_T(xMun) XB_T(UF) \
          XB_T(CEP) XB_T(cPais) XB_T(xPais) XB_T(fone))

#define NFE_TLocal \
  XB_NODE(TLocal, \
          XB_T(CNPJ) XB_T(CPF) XB_T(xLgr) XB_T(nro) XB_T(xCpl) XB_T(xBairro) XB_T(cMun) \
          XB_T(xMun) XB_T(UF))

#define NFE_AutXML \
  XB_NODE(AutXML, \
          XB_T(CNPJ) XB_T(CPF))

#define NFE_Det \
  XB_NODE(Det, \
          XB_A(nItem) XB_C(prod, Prod) XB_C(imposto, Imposto) XB_C(impostoDevol, ImpostoDevol) \
          XB_T(infAdProd))

#define NFE_Prod \
  XB_NODE(Prod, \
          XB_T(cProd) XB_T(cEAN) XB_T(xProd) XB_T(NCM) XB_X(NVE, NVEList, FNVE) \
          NFE_V4(XB_T(CEST) XB_T(indEscala) XB_T(CNPJFab) XB_T(cBenef)) XB_T(EXTIPI) \
          XB_T(CFOP) XB_T(uCom) XB_T(qCom) XB_T(vUnCom) XB_T(vProd) XB_T(cEANTrib) XB_T(uTrib) \
          XB_T(qTrib) XB_T(vUnTrib) XB_T(vFrete) XB_T(vSeg) XB_T(vDesc) XB_T(vOutro) \
          XB_T(indTot) XB_C(DI, DI) XB_L(detExport, DetExport, FDetExport) XB_T(xPed) \
          XB_T(nItemPed) XB_T(nFCI) NFE_V4(XB_L(rastro, Rastro, FRastro)) \
          XB_C(veicProd, VeicProd) NFE_V4(XB_C(med, Med)) NFE_V3(XB_L(med, Med, FMed)) \
          XB_L(arma, Arma, FArma) XB_C(comb, Comb) XB_T(nRECOPI))

#define NFE_DI \
  XB_NODE(DI, \
          XB_T(nDI) XB_T(dDI) XB_T(xLocDesemb) XB_T(UFDesemb) XB_T(dDesemb) XB_T(tpViaTransp) \
          XB_T(vAFRMM) XB_T(tpIntermedio) XB_T(CNPJ) XB_T(UFTerceiro) XB_T(cExportador) \
          XB_C(adi, Adi))

#define NFE_Adi \
  XB_NODE(Adi, \
          XB_T(nAdicao) XB_T(nSeqAdic) XB_T(cFabricante) XB_T(vDescDI) XB_T(nDraw))

#define NFE_DetExport \
  XB_NODE(DetExport, \
          XB_T(nDraw) XB_C(exportInd, ExportInd))

#define NFE_ExportInd \
  XB_NODE(ExportInd, \
          XB_T(nRE) XB_T(chNFe) XB_T(qExport))

#define NFE_Rastro \
  XB_NODE(Rastro, \
          XB_T(nLote) XB_T(qLote) XB_T(dFab) XB_T(dVal) XB_T(cAgreg))

#define NFE_VeicProd \
  XB_NODE(VeicProd, \
          XB_T(tpOp) XB_T(chassi) XB_T(cCor) XB_T(xCor) XB_T(pot) XB_T(cilin) XB_T(pesoL) \
          XB_T(pesoB) XB_T(nSerie) XB_T(tpComb) XB_T(nMotor) XB_T(CMT) XB_T(dist) XB_T(anoMod) \
          XB_T(anoFab) XB_T(tpPint) XB_T(tpVeic) XB_T(espVeic) XB_T(VIN) XB_T(condVeic) \
          XB_T(cMod) XB_T(cCorDENATRAN) XB_T(lota) XB_T(tpRest))

#define NFE_Med \
  XB_NODE(Med, \
          NFE_V4(XB_T(cProdANVISA)) NFE_V3(XB_T(nLote) XB_T(qLote) XB_T(dFab) XB_T(dVal)) \
          XB_T(vPMC))

#define NFE_Arma \
  XB_NODE(Arma, \
          XB_T(tpArma) XB_T(nSerie) XB_T(nCano) XB_T(descr))

#define NFE_Comb \
  XB_NODE(Comb, \
          XB_T(cProdANP) NFE_V4(XB_T(descANP) XB_T(pGLP) XB_T(pGNn) XB_T(pGNi) XB_T(vPart)) \
          NFE_V3(XB_T(pMixGN)) XB_T(CODIF) XB_T(qTemp) XB_T(UFCons) XB_C(CIDE, CIDE) \
          NFE_V4(XB_C(encerrante, Encerrante)))

#define NFE_CIDE \
  XB_NODE(CIDE, \
          XB_T(qBCProd) XB_T(vAliqProd) XB_T(vCIDE))

#define NFE_Encerrante \
  XB_NODE(Encerrante, \
          XB_T(nBico) XB_T(nBomba) XB_T(nTanque) XB_T(vEncIni) XB_T(vEncFin))

#define NFE_Imposto \
  XB_NODE(Imposto, \
          XB_T(vTotTrib) XB_C(ICMS, ICMS) XB_C(IPI, TIpi) XB_C(II, II) XB_C(ISSQN, ISSQN) \
          XB_C(PIS, PIS) XB_C(PISST, PISST) XB_C(COFINS, COFINS) XB_C(COFINSST, COFINSST) \
          NFE_V4(XB_C(ICMSUFDest, ICMSUFDest)))

#define NFE_ICMS \
  XB_NODE(ICMS, \
          XB_C(ICMS00, ICMS00) XB_C(ICMS10, ICMS10) XB_C(ICMS20, ICMS20) XB_C(ICMS30, ICMS30) \
          XB_C(ICMS40, ICMS40) XB_C(ICMS51, ICMS51) XB_C(ICMS60, ICMS60) XB_C(ICMS70, ICMS70) \
          XB_C(ICMS90, ICMS90) XB_C(ICMSPart, ICMSPart) XB_C(ICMSST, ICMSST) \
          XB_C(ICMSSN101, ICMSSN101) XB_C(ICMSSN102, ICMSSN102) XB_C(ICMSSN201, ICMSSN201) \
          XB_C(ICMSSN202, ICMSSN202) XB_C(ICMSSN500, ICMSSN500) XB_C(ICMSSN900, ICMSSN900))

#define NFE_ICMS00 \
  XB_NODE(ICMS00, \
          XB_T(orig) XB_T(CST) XB_T(modBC) XB_T(vBC) XB_T(pICMS) XB_T(vICMS) \
          NFE_V4(XB_T(pFCP) XB_T(vFCP)))

#define NFE_ICMS10 \
  XB_NODE(ICMS10, \
          XB_T(orig) XB_T(CST) XB_T(modBC) XB_T(vBC) XB_T(pICMS) XB_T(vICMS) \
          NFE_V4(XB_T(vBCFCP) XB_T(pFCP) XB_T(vFCP)) XB_T(modBCST) XB_T(pMVAST) XB_T(pRedBCST) \
          XB_T(vBCST) XB_T(pICMSST) XB_T(vICMSST) \
          NFE_V4(XB_T(vBCFCPST) XB_T(pFCPST) XB_T(vFCPST)))

#define NFE_ICMS20 \
  XB_NODE(ICMS20, \
          XB_T(orig) XB_T(CST) XB_T(modBC) XB_T(pRedBC) XB_T(vBC) XB_T(pICMS) XB_T(vICMS) \
          NFE_V4(XB_T(vBCFCP) XB_T(pFCP) XB_T(vFCP)) XB_T(vICMSDeson) XB_T(motDesICMS))

#define NFE_ICMS30 \
  XB_NODE(ICMS30, \
          XB_T(orig) XB_T(CST) XB_T(modBCST) XB_T(pMVAST) XB_T(pRedBCST) XB_T(vBCST) \
          XB_T(pICMSST) XB_T(vICMSST) NFE_V4(XB_T(vBCFCPST) XB_T(pFCPST) XB_T(vFCPST)) \
          XB_T(vICMSDeson) XB_T(motDesICMS))

#define NFE_ICMS40 \
  XB_NODE(ICMS40, \
          XB_T(orig) XB_T(CST) XB_T(vICMSDeson) XB_T(motDesICMS))

#define NFE_ICMS51 \
  XB_NODE(ICMS51, \
          XB_T(orig) XB_T(CST) XB_T(modBC) XB_T(pRedBC) XB_T(vBC) XB_T(pICMS) XB_T(vICMSOp) \
          XB_T(pDif) XB_T(vICMSDif) XB_T(vICMS) NFE_V4(XB_T(vBCFCP) XB_T(pFCP) XB_T(vFCP)))

#define NFE_ICMS60 \
  XB_NODE(ICMS60, \
          XB_T(orig) XB_T(CST) XB_T(vBCSTRet) NFE_V4(XB_T(pST)) XB_T(vICMSSTRet) \
          NFE_V4(XB_T(vBCFCPSTRet) XB_T(pFCPSTRet) XB_T(vFCPSTRet)))

#define NFE_ICMS70 \
  XB_NODE(ICMS70, \
          XB_T(orig) XB_T(CST) XB_T(modBC) XB_T(pRedBC) XB_T(vBC) XB_T(pICMS) XB_T(vICMS) \
          NFE_V4(XB_T(vBCFCP) XB_T(pFCP) XB_T(vFCP)) XB_T(modBCST) XB_T(pMVAST) XB_T(pRedBCST) \
          XB_T(vBCST) XB_T(pICMSST) XB_T(vICMSST) \
          NFE_V4(XB_T(vBCFCPST) XB_T(pFCPST) XB_T(vFCPST)) XB_T(vICMSDeson) XB_T(motDesICMS))

#define NFE_ICMS90 \
  XB_NODE(ICMS90, \
          XB_T(orig) XB_T(CST) XB_T(modBC) XB_T(vBC) XB_T(pRedBC) XB_T(pICMS) XB_T(vICMS) \
          NFE_V4(XB_T(vBCFCP) XB_T(pFCP) XB_T(vFCP)) XB_T(modBCST) XB_T(pMVAST) XB_T(pRedBCST) \
          XB_T(vBCST) XB_T(pICMSST) XB_T(vICMSST) \
          NFE_V4(XB_T(vBCFCPST) XB_T(pFCPST) XB_T(vFCPST)) XB_T(vICMSDeson) XB_T(motDesICMS))

#define NFE_ICMSPart \
  XB_NODE(ICMSPart, \
          XB_T(orig) XB_T(CST) XB_T(modBC) XB_T(vBC) XB_T(pRedBC) XB_T(pICMS) XB_T(vICMS) \
          XB_T(modBCST) XB_T(pMVAST) XB_T(pRedBCST) XB_T(vBCST) XB_T(pICMSST) XB_T(vICMSST) \
          XB_T(pBCOp) XB_T(UFST))

#define NFE_ICMSST \
  XB_NODE(ICMSST, \
          XB_T(orig) XB_T(CST) XB_T(vBCSTRet) XB_T(vICMSSTRet) XB_T(vBCSTDest) \
          XB_T(vICMSSTDest))

#define NFE_ICMSSN101 \
  XB_NODE(ICMSSN101, \
          XB_T(orig) XB_T(CSOSN) XB_T(pCredSN) XB_T(vCredICMSSN))

#define NFE_ICMSSN102 \
  XB_NODE(ICMSSN102, \
          XB_T(orig) XB_T(CSOSN))

#define NFE_ICMSSN201 \
  XB_NODE(ICMSSN201, \
          XB_T(orig) XB_T(CSOSN) XB_T(modBCST) XB_T(pMVAST) XB_T(pRedBCST) XB_T(vBCST) \
          XB_T(pICMSST) XB_T(vICMSST) NFE_V4(XB_T(vBCFCPST) XB_T(pFCPST) XB_T(vFCPST)) \
          XB_T(pCredSN) XB_T(vCredICMSSN))

#define NFE_ICMSSN202 \
  XB_NODE(ICMSSN202, \
          XB_T(orig) XB_T(CSOSN) XB_T(modBCST) XB_T(pMVAST) XB_T(pRedBCST) XB_T(vBCST) \
          XB_T(pICMSST) XB_T(vICMSST) NFE_V4(XB_T(vBCFCPST) XB_T(pFCPST) XB_T(vFCPST)))

#define NFE_ICMSSN500 \
  XB_NODE(ICMSSN500, \
          XB_T(orig) XB_T(CSOSN) XB_T(vBCSTRet) NFE_V4(XB_T(pST)) XB_T(vICMSSTRet) \
          NFE_V4(XB_T(vBCFCPSTRet) XB_T(pFCPSTRet) XB_T(vFCPSTRet)))

#define NFE_ICMSSN900 \
  XB_NODE(ICMSSN900, \
          XB_T(orig) XB_T(CSOSN) XB_T(modBC) XB_T(vBC) XB_T(pRedBC) XB_T(pICMS) XB_T(vICMS) \
          XB_T(modBCST) XB_T(pMVAST) XB_T(pRedBCST) XB_T(vBCST) XB_T(pICMSST) XB_T(vICMSST) \
          NFE_V4(XB_T(vBCFCPST) XB_T(pFCPST) XB_T(vFCPST)) XB_T(pCredSN) XB_T(vCredICMSSN))

#define NFE_TIpi \
  XB_NODE(TIpi, \
          NFE_V3(XB_T(clEnq)) XB_T(CNPJProd) XB_T(cSelo) XB_T(qSelo) XB_T(cEnq) \
          XB_C(IPITrib, IPITrib) XB_C(IPINT, IPINT))

#define NFE_IPITrib \
  XB_NODE(IPITrib, \
          XB_T(CST) XB_T(vBC) XB_T(pIPI) XB_T(qUnid) XB_T(vUnid) XB_T(vIPI))

#define NFE_IPINT \
  XB_NODE(IPINT, \
          XB_T(CST))

#define NFE_II \
  XB_NODE(II, \
          XB_T(vBC) XB_T(vDespAdu) XB_T(vII) XB_T(vIOF))

#define NFE_ISSQN \
  XB_NODE(ISSQN, \
          XB_T(vBC) XB_T(vAliq) XB_T(vISSQN) XB_T(cMunFG) XB_T(cListServ) XB_T(vDeducao) \
          XB_T(vOutro) XB_T(vDescIncond) XB_T(vDescCond) XB_T(vISSRet) XB_T(indISS) \
          XB_T(cServico) XB_T(cMun) XB_T(cPais) XB_T(nProcesso) XB_T(indIncentivo))

#define NFE_PIS \
  XB_NODE(PIS, \
          XB_C(PISAliq, PISAliq) XB_C(PISQtde, PISQtde) XB_C(PISNT, PISNT) \
          XB_C(PISOutr, PISOutr))

#define NFE_PISAliq \
  XB_NODE(PISAliq, \
          XB_T(CST) XB_T(vBC) XB_T(pPIS) XB_T(vPIS))

#define NFE_PISQtde \
  XB_NODE(PISQtde, \
          XB_T(CST) XB_T(qBCProd) XB_T(vAliqProd) XB_T(vPIS))

#define NFE_PISNT \
  XB_NODE(PISNT, \
          XB_T(CST))

#define NFE_PISOutr \
  XB_NODE(PISOutr, \
          XB_T(CST) XB_T(vBC) XB_T(pPIS) XB_T(qBCProd) XB_T(vAliqProd) XB_T(vPIS))

#define NFE_PISST \
  XB_NODE(PISST, \
          XB_T(vBC) XB_T(pPIS) XB_T(qBCProd) XB_T(vAliqProd) XB_T(vPIS))

#define NFE_COFINS \
  XB_NODE(COFINS, \
          XB_C(COFINSAliq, COFINSAliq) XB_C(COFINSQtde, COFINSQtde) XB_C(COFINSNT, COFINSNT) \
          XB_C(COFINSOutr, COFINSOutr))

#define NFE_COFINSAliq \
  XB_NODE(COFINSAliq, \
          XB_T(CST) XB_T(vBC) XB_T(pCOFINS) XB_T(vCOFINS))

#define NFE_COFINSQtde \
  XB_NODE(COFINSQtde, \
          XB_T(CST) XB_T(qBCProd) XB_T(vAliqProd) XB_T(vCOFINS))

#define NFE_COFINSNT \
  XB_NODE(COFINSNT, \
          XB_T(CST))

#define NFE_COFINSOutr \
  XB_NODE(COFINSOutr, \
          XB_T(CST) XB_T(vBC) XB_T(pCOFINS) XB_T(qBCProd) XB_T(vAliqProd) XB_T(vCOFINS))

#define NFE_COFINSST \
  XB_NODE(COFINSST, \
          XB_T(vBC) XB_T(pCOFINS) XB_T(qBCProd) XB_T(vAliqProd) XB_T(vCOFINS))

#define NFE_ICMSUFDest \
  XB_NODE(ICMSUFDest, \
          XB_T(vBCUFDest) XB_T(vBCFCPUFDest) XB_T(pFCPUFDest) XB_T(pICMSUFDest) \
          XB_T(pICMSInter) XB_T(pICMSInterPart) XB_T(vFCPUFDest) XB_T(vICMSUFDest) \
          XB_T(vICMSUFRemet))

#define NFE_ImpostoDevol \
  XB_NODE(ImpostoDevol, \
          XB_T(pDevol) XB_C(IPI, IPI))

#define NFE_IPI \
  XB_NODE(IPI, \
          XB_T(vIPIDevol))

#define NFE_Total \
  XB_NODE(Total, \
          XB_C(ICMSTot, ICMSTot) XB_C(ISSQNtot, ISSQNtot) XB_C(retTrib, RetTrib))

#define NFE_ICMSTot \
  XB_NODE(ICMSTot, \
          XB_T(vBC) XB_T(vICMS) XB_T(vICMSDeson) \
          NFE_V4(XB_T(vFCPUFDest) XB_T(vICMSUFDest) XB_T(vICMSUFRemet) XB_T(vFCP)) XB_T(vBCST) \
          XB_T(vST) NFE_V4(XB_T(vFCPST) XB_T(vFCPSTRet)) XB_T(vProd) XB_T(vFrete) XB_T(vSeg) \
          XB_T(vDesc) XB_T(vII) XB_T(vIPI) NFE_V4(XB_T(vIPIDevol)) XB_T(vPIS) XB_T(vCOFINS) \
          XB_T(vOutro) XB_T(vNF) XB_T(vTotTrib))

#define NFE_ISSQNtot \
  XB_NODE(ISSQNtot, \
          XB_T(vServ) XB_T(vBC) XB_T(vISS) XB_T(vPIS) XB_T(vCOFINS) XB_T(dCompet) \
          XB_T(vDeducao) XB_T(vOutro) XB_T(vDescIncond) XB_T(vDescCond) XB_T(vISSRet) \
          XB_T(cRegTrib))

#define NFE_RetTrib \
  XB_NODE(RetTrib, \
          XB_T(vRetPIS) XB_T(vRetCOFINS) XB_T(vRetCSLL) XB_T(vBCIRRF) XB_T(vIRRF) \
          XB_T(vBCRetPrev) XB_T(vRetPrev))

#define NFE_Transp \
  XB_NODE(Transp, \
          XB_T(modFrete) XB_C(transporta, Transporta) XB_C(retTransp, RetTransp) \
          XB_C(veicTransp, TVeiculo) XB_L(reboque, TVeiculo, FReboque) XB_T(vagao) XB_T(balsa) \
          XB_L(vol, Vol, FVol))

#define NFE_Transporta \
  XB_NODE(Transporta, \
          XB_T(CNPJ) XB_T(CPF) XB_T(xNome) XB_T(IE) XB_T(xEnder) XB_T(xMun) XB_T(UF))

#define NFE_RetTransp \
  XB_NODE(RetTransp, \
          XB_T(vServ) XB_T(vBCRet) XB_T(pICMSRet) XB_T(vICMSRet) XB_T(CFOP) XB_T(cMunFG))

#define NFE_TVeiculo \
  XB_NODE(TVeiculo, \
          XB_T(placa) XB_T(UF) XB_T(RNTC))

#define NFE_Vol \
  XB_NODE(Vol, \
          XB_T(qVol) XB_T(esp) XB_T(marca) XB_T(nVol) XB_T(pesoL) XB_T(pesoB) \
          XB_L(lacres, Lacres, FLacres))

#define NFE_Lacres \
  XB_NODE(Lacres, \
          XB_T(nLacre))

#define NFE_Cobr \
  XB_NODE(Cobr, \
          XB_C(fat, Fat) XB_C(dup, Dup))

#define NFE_Fat \
  XB_NODE(Fat, \
          XB_T(nFat) XB_T(vOrig) XB_T(vDesc) XB_T(vLiq))

#define NFE_Dup \
  XB_NODE(Dup, \
          XB_T(nDup) XB_T(dVenc) XB_T(vDup))

#define NFE_Pag \
  XB_NODE(Pag, \
          NFE_V4(XB_C(detPag, DetPag) XB_T(vTroco)) \
          NFE_V3(XB_T(tPag) XB_T(vPag) XB_C(card, Card)))

#define NFE_DetPag \
  XB_NODE(DetPag, \
          XB_T(indPag) XB_T(tPag) XB_T(vPag) XB_C(card, Card))

#define NFE_Card \
  XB_NODE(Card, \
          NFE_V4(XB_T(tpIntegra)) XB_T(CNPJ) XB_T(tBand) XB_T(cAut))

#define NFE_InfAdic \
  XB_NODE(InfAdic, \
          XB_T(infAdFisco) XB_T(infCpl) XB_C(obsCont, ObsCont) XB_C(obsFisco, ObsFisco) \
          XB_C(procRef, ProcRef))

#define NFE_ObsCont \
  XB_NODE(ObsCont, \
          XB_A(xCampo) XB_T(xTexto))

#define NFE_ObsFisco \
  XB_NODE(ObsFisco, \
          XB_A(xCampo) XB_T(xTexto))

#define NFE_ProcRef \
  XB_NODE(ProcRef, \
          XB_T(nProc) XB_T(indProc))

#define NFE_Exporta \
  XB_NODE(Exporta, \
          XB_T(UFSaidaPais) XB_T(xLocExporta) XB_T(xLocDespacho))

#define NFE_Compra \
  XB_NODE(Compra, \
          XB_T(xNEmp) XB_T(xPed) XB_T(xCont))

#define NFE_Cana \
  XB_NODE(Cana, \
          XB_T(safra) XB_T(ref) XB_L(forDia, ForDia, FForDia) XB_T(qTotMes) XB_T(qTotAnt) \
          XB_T(qTotGer) XB_C(deduc, Deduc) XB_T(vFor) XB_T(vTotDed) XB_T(vLiqFor))

#define NFE_ForDia \
  XB_NODE(ForDia, \
          XB_A(dia) XB_T(qtde))

#define NFE_Deduc \
  XB_NODE(Deduc, \
          XB_T(xDed) XB_T(vDed))

#define NFE_SignatureType \
  XB_NODE(SignatureType, \
          XB_A(Id) XB_C(SignedInfo, SignedInfoType) XB_C(SignatureValue, SignatureValueType) \
          XB_C(KeyInfo, KeyInfoType))

#define NFE_SignedInfoType \
  XB_NODE(SignedInfoType, \
          XB_A(Id) XB_C(CanonicalizationMethod, CanonicalizationMethod) \
          XB_C(SignatureMethod, SignatureMethod) XB_C(Reference, ReferenceType))

#define NFE_CanonicalizationMethod \
  XB_NODE(CanonicalizationMethod, \
          XB_A(Algorithm))

#define NFE_SignatureMethod \
  XB_NODE(SignatureMethod, \
          XB_A(Algorithm))

#define NFE_ReferenceType \
  XB_NODE(ReferenceType, \
          XB_A(Id) XB_A(URI) XB_A(Type) XB_C(Transforms, TransformsType) \
          XB_C(DigestMethod, DigestMethod) XB_T(DigestValue))

#define NFE_TransformsType XB_COLL(TransformsType, Transform, TransformType, )

#define NFE_TransformType XB_TCOLL(TransformType, XPath, XB_A(Algorithm))

#define NFE_DigestMethod \
  XB_NODE(DigestMethod, \
          XB_A(Algorithm))

#define NFE_SignatureValueType \
  XB_NODE(SignatureValueType, \
          XB_A(Id))

#define NFE_KeyInfoType \
  XB_NODE(KeyInfoType, \
          XB_A(Id) XB_C(X509Data, X509DataType))

#define NFE_X509DataType \
  XB_NODE(X509DataType, \
          XB_T(X509Certificate))

#define NFE_TYPES \
  NFE_TNfeProc NFE_TNFe NFE_InfNFe NFE_V4(NFE_InfNFeSupl) NFE_TProtNFe NFE_InfProt NFE_Ide \
  NFE_NFref XB_LISTOF(NFref) NFE_RefNF NFE_RefNFP NFE_RefECF NFE_Emit NFE_TEnderEmi NFE_Avulsa \
  NFE_Dest NFE_TEndereco NFE_TLocal NFE_AutXML NFE_Det XB_LISTOF(Det) NFE_Prod NFE_DI NFE_Adi \
  NFE_DetExport XB_LISTOF(DetExport) NFE_ExportInd NFE_V4(NFE_Rastro) NFE_V4(XB_LISTOF(Rastro)) \
  NFE_VeicProd NFE_Med NFE_V3(XB_LISTOF(Med)) NFE_Arma XB_LISTOF(Arma) NFE_Comb NFE_CIDE \
  NFE_V4(NFE_Encerrante) NFE_Imposto NFE_ICMS NFE_ICMS00 NFE_ICMS10 NFE_ICMS20 NFE_ICMS30 \
  NFE_ICMS40 NFE_ICMS51 NFE_ICMS60 NFE_ICMS70 NFE_ICMS90 NFE_ICMSPart NFE_ICMSST NFE_ICMSSN101 \
  NFE_ICMSSN102 NFE_ICMSSN201 NFE_ICMSSN202 NFE_ICMSSN500 NFE_ICMSSN900 NFE_TIpi NFE_IPITrib \
  NFE_IPINT NFE_II NFE_ISSQN NFE_PIS NFE_PISAliq NFE_PISQtde NFE_PISNT NFE_PISOutr NFE_PISST \
  NFE_COFINS NFE_COFINSAliq NFE_COFINSQtde NFE_COFINSNT NFE_COFINSOutr NFE_COFINSST \
  NFE_V4(NFE_ICMSUFDest) NFE_ImpostoDevol NFE_IPI NFE_Total NFE_ICMSTot NFE_ISSQNtot NFE_RetTrib \
  NFE_Transp NFE_Transporta NFE_RetTransp NFE_TVeiculo XB_LISTOF(TVeiculo) NFE_Vol \
  XB_LISTOF(Vol) NFE_Lacres XB_LISTOF(Lacres) NFE_Cobr NFE_Fat NFE_Dup NFE_Pag \
  NFE_V4(NFE_DetPag) NFE_Card NFE_InfAdic NFE_ObsCont NFE_ObsFisco NFE_ProcRef NFE_Exporta \
  NFE_Compra NFE_Cana NFE_ForDia XB_LISTOF(ForDia) NFE_Deduc NFE_SignatureType \
  NFE_SignedInfoType NFE_CanonicalizationMethod NFE_SignatureMethod NFE_ReferenceType \
  NFE_TransformsType NFE_TransformType NFE_DigestMethod NFE_SignatureValueType NFE_KeyInfoType \
  NFE_X509DataType XB_TEXTLIST(NVEList, true)
// clang-format on
