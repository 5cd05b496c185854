#pragma once
// The types of the freight platform's NF-e, CT-e and MDF-e services as data. Most of them are
// the cargo service's own contracts (same wire name, namespace and elements), taken from its
// table; the table below holds what only these services have, and the list of each service's
// records, array types and enumerations, in the form of ContratosCargas.h. Contracts whose
// elements the system neither fills nor reads and that are known only by name carry none here:
// nothing is invented for them.
// clang-format off
#define MC_SERVICOS_REGISTROS(R) \
  R(DadosNotaFiscal2, DadosNotaFiscal, DadosNotaFiscal, WebService_NFe) \
  R(ValePedagio3, ValePedagio, ValePedagio4, MDFe) \
  R(CanhotoNotaFiscal2, CanhotoNotaFiscal, CanhotoNotaFiscal, Embarcador_NFe) \
  R(CanhotoAvulso2, CanhotoAvulso, CanhotoAvulso, Embarcador_NFe) \
  R(TokenNF2, TokenNF, TokenNF, Embarcador_NFe) \
  R(NotaFiscalChave2, NotaFiscalChave, NotaFiscalChave, Embarcador_NFe) \
  R(PaginacaoOfNotaFiscal6G1AQy_Sx2, PaginacaoOfNotaFiscal6G1AQy_Sx, PaginacaoOfNotaFiscal6G1AQy_Sx, SGT_WebService) \
  R(PaginacaoOfCanhoto6G1AQy_Sx2, PaginacaoOfCanhoto6G1AQy_Sx, PaginacaoOfCanhoto6G1AQy_Sx, SGT_WebService) \
  R(PaginacaoOfCanhotoAvulso6G1AQy_Sx2, PaginacaoOfCanhotoAvulso6G1AQy_Sx, PaginacaoOfCanhotoAvulso6G1AQy_Sx, SGT_WebService) \
  R(PaginacaoOfDadosNotaFiscalgj5B5PAD2, PaginacaoOfDadosNotaFiscalgj5B5PAD, PaginacaoOfDadosNotaFiscalgj5B5PAD, SGT_WebService) \
  R(RetornoOfCanhotoNotaFiscal6G1AQy_Sx2, RetornoOfCanhotoNotaFiscal6G1AQy_Sx, RetornoOfCanhotoNotaFiscal6G1AQy_Sx, SGT_WebService) \
  R(RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2, RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU, RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU, SGT_WebService) \
  R(RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2, RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU, RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU, SGT_WebService) \
  R(RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2, RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU, RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU, SGT_WebService) \
  R(RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2, RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU, RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU, SGT_WebService) \
  R(ApoliceSeguro2, ApoliceSeguro, ApoliceSeguro, Embarcador_CTe) \
  R(DadosAverbacao2, DadosAverbacao, DadosAverbacao, Embarcador_CTe) \
  R(Seguradora2, Seguradora, Seguradora, Embarcador_CTe) \
  R(TokenCte2, TokenCte, TokenCte, Embarcador_CTe) \
  R(RetornoIntegracaoPagamento2, RetornoIntegracaoPagamento, RetornoIntegracaoPagamento, Embarcador_Escrituracao) \
  R(CCe2, CCe, CCe, WebService_CTe) \
  R(CTeAverbacao2, CTeAverbacao, CTeAverbacao, WebService_CTe) \
  R(CTeComplementar3, CTeComplementar, CTeComplementar4, WebService_CTe) \
  R(CTeFatura2, CTeFatura, CTeFatura, WebService_CTe) \
  R(CampoCCe2, CampoCCe, CampoCCe, WebService_CTe) \
  R(CamposCCe2, CamposCCe, CamposCCe, WebService_CTe) \
  R(DadosCTes2, DadosCTes, DadosCTes, WebService_CTe) \
  R(DadosDoMercante2, DadosDoMercante, DadosDoMercante, WebService_CTe) \
  R(Faturas2, Faturas, Faturas, WebService_CTe) \
  R(FaturasCTe2, FaturasCTe, FaturasCTe, WebService_CTe) \
  R(RequestAnulacaoGerencial2, RequestAnulacaoGerencial, RequestAnulacaoGerencial, WebService_CTe) \
  R(SituacaoCTe2, SituacaoCTe, SituacaoCTe, WebService_CTe) \
  R(Titulo2, Titulo, Titulo, WebService_CTe) \
  R(Ocorrencia2, Ocorrencia, Ocorrencia, WebService_Ocorrencia) \
  R(Pedido9, Pedido, Pedido10, WebService_Ocorrencia) \
  R(PaginacaoOfCTepIzbOyUQ2, PaginacaoOfCTepIzbOyUQ, PaginacaoOfCTepIzbOyUQ, SGT_WebService) \
  R(PaginacaoOfCTeAverbacaopIzbOyUQ2, PaginacaoOfCTeAverbacaopIzbOyUQ, PaginacaoOfCTeAverbacaopIzbOyUQ, SGT_WebService) \
  R(PaginacaoOfCTeComplementarpIzbOyUQ2, PaginacaoOfCTeComplementarpIzbOyUQ, PaginacaoOfCTeComplementarpIzbOyUQ, SGT_WebService) \
  R(PaginacaoOfCTeFaturapIzbOyUQ2, PaginacaoOfCTeFaturapIzbOyUQ, PaginacaoOfCTeFaturapIzbOyUQ, SGT_WebService) \
  R(PaginacaoOfTitulopIzbOyUQ2, PaginacaoOfTitulopIzbOyUQ, PaginacaoOfTitulopIzbOyUQ, SGT_WebService) \
  R(RetornoOfArrayOfDadosAverbacao_S2VakUsz2, RetornoOfArrayOfDadosAverbacao_S2VakUsz, RetornoOfArrayOfDadosAverbacao_S2VakUsz, SGT_WebService) \
  R(RetornoOfArrayOfSituacaoCTepIzbOyUQ2, RetornoOfArrayOfSituacaoCTepIzbOyUQ, RetornoOfArrayOfSituacaoCTepIzbOyUQ, SGT_WebService) \
  R(RetornoOfCTe_S2VakUsz2, RetornoOfCTe_S2VakUsz, RetornoOfCTe_S2VakUsz, SGT_WebService) \
  R(RetornoOfCTepIzbOyUQ2, RetornoOfCTepIzbOyUQ, RetornoOfCTepIzbOyUQ, SGT_WebService) \
  R(RetornoOfDocumentosCTepIzbOyUQ2, RetornoOfDocumentosCTepIzbOyUQ, RetornoOfDocumentosCTepIzbOyUQ, SGT_WebService) \
  R(RetornoOfFaturasCTepIzbOyUQ2, RetornoOfFaturasCTepIzbOyUQ, RetornoOfFaturasCTepIzbOyUQ, SGT_WebService) \
  R(RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2, RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU, RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU, SGT_WebService) \
  R(RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2, RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU, RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU, SGT_WebService) \
  R(RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2, RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU, RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU, SGT_WebService) \
  R(RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2, RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU, RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU, SGT_WebService) \
  R(RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2, RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU, RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU, SGT_WebService) \
  R(CIOT2, CIOT, CIOT, MDFe) \
  R(MDFe2, MDFe, MDFe, WebService_MDFe) \
  R(ProtocoloMDFeManual2, ProtocoloMDFeManual, ProtocoloMDFeManual, WebService_MDFe) \
  R(MDFeManual2, MDFeManual, MDFeManual, WebService_MDFe) \
  R(MDFeAquaviario2, MDFeAquaviario, MDFeAquaviario, WebService_MDFe) \
  R(PaginacaoOfMDFeUBGeyIFJ2, PaginacaoOfMDFeUBGeyIFJ, PaginacaoOfMDFeUBGeyIFJ, SGT_WebService) \
  R(RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2, RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU, RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU, SGT_WebService) \
  R(RetornoOfMDFeUBGeyIFJ2, RetornoOfMDFeUBGeyIFJ, RetornoOfMDFeUBGeyIFJ, SGT_WebService) \
  R(RetornoOfProtocoloMDFeManualUBGeyIFJ2, RetornoOfProtocoloMDFeManualUBGeyIFJ, RetornoOfProtocoloMDFeManualUBGeyIFJ, SGT_WebService) \
  R(RetornoOfStatusMDFeCgwIm_SdB2, RetornoOfStatusMDFeCgwIm_SdB, RetornoOfStatusMDFeCgwIm_SdB, SGT_WebService)

#define MC_SERVICOS_DadosNotaFiscal2(ELEM)

#define MC_SERVICOS_ValePedagio3(ELEM)

#define MC_SERVICOS_CanhotoNotaFiscal2(ELEM)

#define MC_SERVICOS_CanhotoAvulso2(ELEM)

#define MC_SERVICOS_TokenNF2(ELEM) \
  ELEM(R, AverbacaoNF, ON, Averbacao2) \
  ELEM(EN, TipoNotaFiscalIntegrada, O, TipoNotaFiscalIntegrada) \
  ELEM(S, Token, ON)

#define MC_SERVICOS_NotaFiscalChave2(ELEM)

#define MC_SERVICOS_PaginacaoOfNotaFiscal6G1AQy_Sx2(ELEM) \
  ELEM(AR, Itens, ON, NotaFiscal5, NotaFiscal) \
  ELEM(I, NumeroTotalDeRegistro, O)

#define MC_SERVICOS_PaginacaoOfCanhoto6G1AQy_Sx2(ELEM) \
  ELEM(AR, Itens, ON, Canhoto2, Canhoto) \
  ELEM(I, NumeroTotalDeRegistro, O)

#define MC_SERVICOS_PaginacaoOfCanhotoAvulso6G1AQy_Sx2(ELEM) \
  ELEM(AR, Itens, ON, CanhotoAvulso2, CanhotoAvulso) \
  ELEM(I, NumeroTotalDeRegistro, O)

#define MC_SERVICOS_PaginacaoOfDadosNotaFiscalgj5B5PAD2(ELEM) \
  ELEM(AR, Itens, ON, DadosNotaFiscal2, DadosNotaFiscal) \
  ELEM(I, NumeroTotalDeRegistro, O)

#define MC_SERVICOS_RetornoOfCanhotoNotaFiscal6G1AQy_Sx2(ELEM) \
  ELEM(I, CodigoMensagem, O) \
  ELEM(S, DataRetorno, ON) \
  ELEM(S, Mensagem, ON) \
  ELEM(R, Objeto, ON, CanhotoNotaFiscal2) \
  ELEM(B, Status, O)

#define MC_SERVICOS_RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2(ELEM) \
  ELEM(I, CodigoMensagem, O) \
  ELEM(S, DataRetorno, ON) \
  ELEM(S, Mensagem, ON) \
  ELEM(R, Objeto, ON, PaginacaoOfNotaFiscal6G1AQy_Sx2) \
  ELEM(B, Status, O)

#define MC_SERVICOS_RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2(ELEM) \
  ELEM(I, CodigoMensagem, O) \
  ELEM(S, DataRetorno, ON) \
  ELEM(S, Mensagem, ON) \
  ELEM(R, Objeto, ON, PaginacaoOfCanhoto6G1AQy_Sx2) \
  ELEM(B, Status, O)

#define MC_SERVICOS_RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2(ELEM) \
  ELEM(I, CodigoMensagem, O) \
  ELEM(S, DataRetorno, ON) \
  ELEM(S, Mensagem, ON) \
  ELEM(R, Objeto, ON, PaginacaoOfCanhotoAvulso6G1AQy_Sx2) \
  ELEM(B, Status, O)

#define MC_SERVICOS_RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2(ELEM) \
  ELEM(I, CodigoMensagem, O) \
  ELEM(S, DataRetorno, ON) \
  ELEM(S, Mensagem, ON) \
  ELEM(R, Objeto, ON, PaginacaoOfDadosNotaFiscalgj5B5PAD2) \
  ELEM(B, Status, O)

#define MC_SERVICOS_ApoliceSeguro2(ELEM)

#define MC_SERVICOS_DadosAverbacao2(ELEM)

#define MC_SERVICOS_Seguradora2(ELEM)

#define MC_SERVICOS_TokenCte2(ELEM)

#define MC_SERVICOS_RetornoIntegracaoPagamento2(ELEM)

#define MC_SERVICOS_CCe2(ELEM)

#define MC_SERVICOS_CTeAverbacao2(ELEM)

#define MC_SERVICOS_CTeComplementar3(ELEM)

#define MC_SERVICOS_CTeFatura2(ELEM)

#define MC_SERVICOS_CampoCCe2(ELEM)

#define MC_SERVICOS_CamposCCe2(ELEM)

#define MC_SERVICOS_DadosCTes2(ELEM)

#define MC_SERVICOS_DadosDoMercante2(ELEM)

#define MC_SERVICOS_Faturas2(ELEM)

#define MC_SERVICOS_FaturasCTe2(ELEM)

#define MC_SERVICOS_RequestAnulacaoGerencial2(ELEM)

#define MC_SERVICOS_SituacaoCTe2(ELEM)

#define MC_SERVICOS_Titulo2(ELEM)

#define MC_SERVICOS_Ocorrencia2(ELEM)

#define MC_SERVICOS_Pedido9(ELEM)

#define MC_SERVICOS_PaginacaoOfCTepIzbOyUQ2(ELEM) \
  ELEM(AR, Itens, ON, CTe4, CTe) \
  ELEM(I, NumeroTotalDeRegistro, O)

#define MC_SERVICOS_PaginacaoOfCTeAverbacaopIzbOyUQ2(ELEM) \
  ELEM(AR, Itens, ON, CTeAverbacao2, CTeAverbacao) \
  ELEM(I, NumeroTotalDeRegistro, O)

#define MC_SERVICOS_PaginacaoOfCTeComplementarpIzbOyUQ2(ELEM) \
  ELEM(AR, Itens, ON, CTeComplementar3, CTeComplementar) \
  ELEM(I, NumeroTotalDeRegistro, O)

#define MC_SERVICOS_PaginacaoOfCTeFaturapIzbOyUQ2(ELEM) \
  ELEM(AR, Itens, ON, CTeFatura2, CTeFatura) \
  ELEM(I, NumeroTotalDeRegistro, O)

#define MC_SERVICOS_PaginacaoOfTitulopIzbOyUQ2(ELEM) \
  ELEM(AR, Itens, ON, Titulo2, Titulo) \
  ELEM(I, NumeroTotalDeRegistro, O)

#define MC_SERVICOS_RetornoOfArrayOfDadosAverbacao_S2VakUsz2(ELEM) \
  ELEM(I, CodigoMensagem, O) \
  ELEM(S, DataRetorno, ON) \
  ELEM(S, Mensagem, ON) \
  ELEM(AR, Objeto, ON, DadosAverbacao2, DadosAverbacao) \
  ELEM(B, Status, O)

#define MC_SERVICOS_RetornoOfArrayOfSituacaoCTepIzbOyUQ2(ELEM) \
  ELEM(I, CodigoMensagem, O) \
  ELEM(S, DataRetorno, ON) \
  ELEM(S, Mensagem, ON) \
  ELEM(AR, Objeto, ON, SituacaoCTe2, SituacaoCTe) \
  ELEM(B, Status, O)

#define MC_SERVICOS_RetornoOfCTe_S2VakUsz2(ELEM) \
  ELEM(I, CodigoMensagem, O) \
  ELEM(S, DataRetorno, ON) \
  ELEM(S, Mensagem, ON) \
  ELEM(R, Objeto, ON, CTe3) \
  ELEM(B, Status, O)

#define MC_SERVICOS_RetornoOfCTepIzbOyUQ2(ELEM) \
  ELEM(I, CodigoMensagem, O) \
  ELEM(S, DataRetorno, ON) \
  ELEM(S, Mensagem, ON) \
  ELEM(R, Objeto, ON, CTe4) \
  ELEM(B, Status, O)

#define MC_SERVICOS_RetornoOfDocumentosCTepIzbOyUQ2(ELEM) \
  ELEM(I, CodigoMensagem, O) \
  ELEM(S, DataRetorno, ON) \
  ELEM(S, Mensagem, ON) \
  ELEM(R, Objeto, ON, DocumentosCTe2) \
  ELEM(B, Status, O)

#define MC_SERVICOS_RetornoOfFaturasCTepIzbOyUQ2(ELEM) \
  ELEM(I, CodigoMensagem, O) \
  ELEM(S, DataRetorno, ON) \
  ELEM(S, Mensagem, ON) \
  ELEM(R, Objeto, ON, FaturasCTe2) \
  ELEM(B, Status, O)

#define MC_SERVICOS_RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2(ELEM) \
  ELEM(I, CodigoMensagem, O) \
  ELEM(S, DataRetorno, ON) \
  ELEM(S, Mensagem, ON) \
  ELEM(R, Objeto, ON, PaginacaoOfCTeAverbacaopIzbOyUQ2) \
  ELEM(B, Status, O)

#define MC_SERVICOS_RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2(ELEM) \
  ELEM(I, CodigoMensagem, O) \
  ELEM(S, DataRetorno, ON) \
  ELEM(S, Mensagem, ON) \
  ELEM(R, Objeto, ON, PaginacaoOfCTeComplementarpIzbOyUQ2) \
  ELEM(B, Status, O)

#define MC_SERVICOS_RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2(ELEM) \
  ELEM(I, CodigoMensagem, O) \
  ELEM(S, DataRetorno, ON) \
  ELEM(S, Mensagem, ON) \
  ELEM(R, Objeto, ON, PaginacaoOfCTeFaturapIzbOyUQ2) \
  ELEM(B, Status, O)

#define MC_SERVICOS_RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2(ELEM) \
  ELEM(I, CodigoMensagem, O) \
  ELEM(S, DataRetorno, ON) \
  ELEM(S, Mensagem, ON) \
  ELEM(R, Objeto, ON, PaginacaoOfCTepIzbOyUQ2) \
  ELEM(B, Status, O)

#define MC_SERVICOS_RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2(ELEM) \
  ELEM(I, CodigoMensagem, O) \
  ELEM(S, DataRetorno, ON) \
  ELEM(S, Mensagem, ON) \
  ELEM(R, Objeto, ON, PaginacaoOfTitulopIzbOyUQ2) \
  ELEM(B, Status, O)

#define MC_SERVICOS_CIOT2(ELEM) \
  ELEM(S, CNPJCPFResponsavel, ON) \
  ELEM(S, Numero, ON)

#define MC_SERVICOS_MDFe2(ELEM) \
  ELEM(S, Chave, ON) \
  ELEM(AS, ChavesDeCTe, ON, string) \
  ELEM(T, DataAutorizacao, O) \
  ELEM(S, DataEmissao, ON) \
  ELEM(I, Numero, O) \
  ELEM(S, PDF, ON) \
  ELEM(I, Protocolo, O) \
  ELEM(S, ProtocoloAutorizacao, ON) \
  ELEM(AI, ProtocolosDeCTe, ON, int) \
  ELEM(I, Serie, O) \
  ELEM(EN, StatusMDFe, O, StatusMDFe) \
  ELEM(R, TransportadoraEmitente, ON, Empresa3) \
  ELEM(S, UFDestino, ON) \
  ELEM(S, UFOrigem, ON) \
  ELEM(S, XML, ON) \
  ELEM(S, XMLAutorizacao, ON)

#define MC_SERVICOS_ProtocoloMDFeManual2(ELEM) \
  ELEM(I, protocoloMDFeManual, O)

#define MC_SERVICOS_MDFeManual2(ELEM) \
  ELEM(AR, ListaCIOT, ON, CIOT2, CIOT) \
  ELEM(AR, ListaValePedagio, ON, ValePedagio3, ValePedagio) \
  ELEM(AR, Motoristas, ON, Motorista6, Motorista) \
  ELEM(AI, ProtocolosDasCargas, ON, int) \
  ELEM(R, Veiculo, ON, Veiculo4)

#define MC_SERVICOS_MDFeAquaviario2(ELEM) \
  ELEM(R, Destino, ON, Localidade2) \
  ELEM(R, MDFe, ON, MDFe2) \
  ELEM(R, Origem, ON, Localidade2) \
  ELEM(R, PortoDesembarque, ON, Porto2) \
  ELEM(R, PortoEmbarque, ON, Porto2) \
  ELEM(AR, TerminaisDestino, ON, TerminalPorto2, TerminalPorto) \
  ELEM(AR, TerminaisOrigem, ON, TerminalPorto2, TerminalPorto) \
  ELEM(EN, TipoModalMDFe, O, TipoModalMDFe) \
  ELEM(R, TransportadoraEmitente, ON, Empresa4) \
  ELEM(B, UsarDadosCTe, O) \
  ELEM(B, UsarSeguroCTe, O) \
  ELEM(R, Viagem, ON, Viagem2)

#define MC_SERVICOS_PaginacaoOfMDFeUBGeyIFJ2(ELEM) \
  ELEM(AR, Itens, ON, MDFe2, MDFe) \
  ELEM(I, NumeroTotalDeRegistro, O)

#define MC_SERVICOS_RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2(ELEM) \
  ELEM(I, CodigoMensagem, O) \
  ELEM(S, DataRetorno, ON) \
  ELEM(S, Mensagem, ON) \
  ELEM(R, Objeto, ON, PaginacaoOfMDFeUBGeyIFJ2) \
  ELEM(B, Status, O)

#define MC_SERVICOS_RetornoOfMDFeUBGeyIFJ2(ELEM) \
  ELEM(I, CodigoMensagem, O) \
  ELEM(S, DataRetorno, ON) \
  ELEM(S, Mensagem, ON) \
  ELEM(R, Objeto, ON, MDFe2) \
  ELEM(B, Status, O)

#define MC_SERVICOS_RetornoOfProtocoloMDFeManualUBGeyIFJ2(ELEM) \
  ELEM(I, CodigoMensagem, O) \
  ELEM(S, DataRetorno, ON) \
  ELEM(S, Mensagem, ON) \
  ELEM(R, Objeto, ON, ProtocoloMDFeManual2) \
  ELEM(B, Status, O)

#define MC_SERVICOS_RetornoOfStatusMDFeCgwIm_SdB2(ELEM) \
  ELEM(I, CodigoMensagem, O) \
  ELEM(S, DataRetorno, ON) \
  ELEM(S, Mensagem, ON) \
  ELEM(EN, Objeto, O, StatusMDFe) \
  ELEM(B, Status, O)

#define MC_SERVICOS_ENUMERACOES(EN) \
  EN(TipoCompraValePedagio, TipoCompraValePedagio, Enumeradores, Fechada) \
  EN(StatusNfe, StatusNfe, Embarcador_Enumeradores, Fechada) \
  EN(TipoNotaFiscalIntegrada, TipoNotaFiscalIntegrada, Embarcador_Enumeradores, Fechada) \
  EN(IntegradoraAverbacao, IntegradoraAverbacao, Enumeradores, Fechada) \
  EN(TipoCampoCCe, TipoCampoCCe, Enumeradores, Fechada) \
  EN(StatusCCe, StatusCCe, Enumeradores, Fechada) \
  EN(SeguradoraAverbacao, SeguradoraAverbacao, Embarcador_Enumeradores, Fechada) \
  EN(SituacaoAverbacaoFechamento, SituacaoAverbacaoFechamento, Embarcador_Enumeradores, Fechada) \
  EN(ResponsavelSeguro, ResponsavelSeguro, Embarcador_Enumeradores, Fechada) \
  EN(SituacaoFatura, SituacaoFatura, Embarcador_Enumeradores, Fechada) \
  EN(StatusTitulo, StatusTitulo, Embarcador_Enumeradores, Fechada) \
  EN(SituacaoDocumento, SituacaoDocumento, Embarcador_Enumeradores, Fechada) \
  EN(TipoDocumentoRetorno, TipoDocumentoRetorno, Embarcador_Enumeradores, Fechada) \
  EN(TipoModalMDFe, TipoModalMDFe, Embarcador_Enumeradores, Fechada)

#define MC_SERVICOS_VALORES_TipoCompraValePedagio(V) V(Nenhum) V(Cartao) V(Tag) V(Cupom)
#define MC_SERVICOS_VALORES_StatusNfe(V) V(Autorizado) V(Cancelado)
#define MC_SERVICOS_VALORES_TipoNotaFiscalIntegrada(V) V(Faturamento) V(RemessaPallet)
#define MC_SERVICOS_VALORES_IntegradoraAverbacao(V) V(NaoDefinido) V(ATM) V(Quorum) V(PortoSeguro) V(ELT) V(Senig)
#define MC_SERVICOS_VALORES_TipoCampoCCe(V) V(Texto) V(Inteiro) V(Decimal) V(Selecao) V(Data)
#define MC_SERVICOS_VALORES_StatusCCe(V) V(EmDigitacao) V(Pendente) V(Enviado) V(Autorizado) V(Rejeicao)
#define MC_SERVICOS_VALORES_SeguradoraAverbacao(V) V(NaoDefinido) V(ATM) V(Bradesco) V(PortoSeguro) V(ELT) V(Senig)
#define MC_SERVICOS_VALORES_SituacaoAverbacaoFechamento(V) V(Todas) V(EmAberto) V(EmFechamento) V(Finalizada)
#define MC_SERVICOS_VALORES_ResponsavelSeguro(V) V(Transportador) V(Embarcador)
#define MC_SERVICOS_VALORES_SituacaoFatura(V) V(EmAntamento) V(Fechado) V(Cancelado) V(Liquidado) V(EmFechamento) V(EmCancelamento) V(SemRegraAprovacao) V(AguardandoAprovacao) V(AprovacaoRejeitada)
#define MC_SERVICOS_VALORES_StatusTitulo(V) V(Todos) V(EmAberto) V(Atrazada) V(Quitada) V(Cancelado) V(EmNegociacao) V(Bloqueado)
#define MC_SERVICOS_VALORES_SituacaoDocumento(V) V(NaoLocalizado) V(Aprovado) V(Rejeitado) V(Inconsistente)
#define MC_SERVICOS_VALORES_TipoDocumentoRetorno(V) V(Nenhum) V(PDF) V(XML) V(Todos)
#define MC_SERVICOS_VALORES_TipoModalMDFe(V) V(Todos) V(Rodoviario) V(Aquaviario)

#define MC_SERVICOS_IMPORTA_REGISTROS(X) \
  X(Anexo2) \
  X(Averbacao2) \
  X(Banco2) \
  X(CTe3) \
  X(CTe4) \
  X(CTeAnterior2) \
  X(CTeAnteriorNota2) \
  X(CTeAnulacao2) \
  X(CTeComplementar2) \
  X(CTeSubstituicao2) \
  X(Canhoto2) \
  X(CargaPedidoProduto2) \
  X(CentroCusto2) \
  X(CentroResultado3) \
  X(CentroResultado4) \
  X(Certificado2) \
  X(Componente2) \
  X(ComponenteAdicional2) \
  X(ContaContabil2) \
  X(Container2) \
  X(DadosBancarios2) \
  X(DivisaoCapacidadeModeloVeicular2) \
  X(DocumentoAnterior2) \
  X(DocumentoAnteriorPapel2) \
  X(DocumentosCTe2) \
  X(Duplicata2) \
  X(Empresa3) \
  X(Empresa4) \
  X(Endereco2) \
  X(EnderecoDadosComplementares2) \
  X(EnderecoProduto2) \
  X(Equipamento2) \
  X(Filiais2) \
  X(Filial4) \
  X(FinalidadeProduto2) \
  X(FreteValor2) \
  X(GrupoPessoa2) \
  X(ICMS2) \
  X(ISS2) \
  X(InformacaoCarga2) \
  X(InformacaoModal2) \
  X(LinhaSeparacao2) \
  X(Localidade2) \
  X(Lote2) \
  X(Marca2) \
  X(MarcaProduto2) \
  X(MesoRegiao2) \
  X(ModalAereo2) \
  X(ModalAereoManuseio2) \
  X(ModalAquaviario2) \
  X(ModalAquaviarioBalsa2) \
  X(ModalAquaviarioContainer2) \
  X(ModalAquaviarioContainerDocumento2) \
  X(ModalDutoviario2) \
  X(ModalFerroviario2) \
  X(ModalFerroviarioFerrovia2) \
  X(ModalMultimodal2) \
  X(ModalMultimodalContainer2) \
  X(ModalMultimodalContainerDocumento2) \
  X(ModalRodoviario2) \
  X(Modelo2) \
  X(ModeloVeicular2) \
  X(Motorista5) \
  X(Motorista6) \
  X(MotoristaContato2) \
  X(NFe2) \
  X(Navio2) \
  X(NotaFiscal4) \
  X(NotaFiscal5) \
  X(NotaFiscal6) \
  X(NotaFiscalContabilizacao2) \
  X(Observacao3) \
  X(Observacao4) \
  X(Organizacao2) \
  X(OutroDocumento2) \
  X(PaginacaoOfProtocolosVQbIXuKl2) \
  X(PaginacaoOfint2) \
  X(Pais2) \
  X(Pedido7) \
  X(Pessoa2) \
  X(PlanoDeConta2) \
  X(Porto2) \
  X(Produto3) \
  X(ProdutoDivisaoCapacidade2) \
  X(ProdutoPerigoso2) \
  X(PropostaComercial2) \
  X(Proprietario2) \
  X(Protocolos4) \
  X(QuantidadeCarga2) \
  X(Regiao2) \
  X(RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2) \
  X(RetornoOfPaginacaoOfint51p1vPsU2) \
  X(RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2) \
  X(RetornoOfboolean2) \
  X(RetornoOfint2) \
  X(RetornoOfstring2) \
  X(Schedule2) \
  X(SegmentoVeiculo2) \
  X(Seguro2) \
  X(TecnologiaRastreador2) \
  X(TerminalPorto2) \
  X(TipoCargaEmbarcador2) \
  X(TipoComunicacaoRastreador2) \
  X(TipoContainer2) \
  X(TipoEmbalagem2) \
  X(TipoOperacao2) \
  X(Transbordo2) \
  X(UnidadeDeMedida2) \
  X(UnidadeMedida3) \
  X(Veiculo4) \
  X(Viagem2) \
  X(Volume2)

#define MC_SERVICOS_IMPORTA_ENUMERACOES(X) \
  X(ClassificacaoNFe) \
  X(DirecaoViagemMultimodal) \
  X(Escolaridade) \
  X(EstadoCivil) \
  X(FerroviaResponsavel) \
  X(FormaAverbacaoCTE) \
  X(IndicadorIE) \
  X(InformacaoManuseio) \
  X(ModalPropostaMultimodal) \
  X(ModalidadePagamentoFrete) \
  X(ModeloNotaFiscal) \
  X(ModoCompraValePedagioTarget) \
  X(OpcaoSimNao) \
  X(OrgaoEmissorRG) \
  X(ParametroRateioFormula) \
  X(RegimeTributario) \
  X(RetornoSolicitacaoCancelamento) \
  X(SituacaoCTeSefaz) \
  X(SituacaoCanhoto) \
  X(SituacaoDigitalizacaoCanhoto) \
  X(SituacaoFilial) \
  X(SituacaoNFeSefaz) \
  X(StatusAverbacaoCTe) \
  X(StatusMDFe) \
  X(TipoAmbiente) \
  X(TipoAverbacaoCTe) \
  X(TipoCTE) \
  X(TipoCanhoto) \
  X(TipoCarroceria) \
  X(TipoCobrancaMultimodal) \
  X(TipoComponenteFrete) \
  X(TipoContaBanco) \
  X(TipoDocumentoAnulacao) \
  X(TipoDocumentoAverbacao) \
  X(TipoDocumentoCTe) \
  X(TipoEmbarcacao) \
  X(TipoEmissaoCTeDocumentos) \
  X(TipoFavorecidoCIOT) \
  X(TipoFilial) \
  X(TipoImpressao) \
  X(TipoInclusaoPedagioBaseCalculoICMS) \
  X(TipoModal) \
  X(TipoModeloVeicularCarga) \
  X(TipoMotorista) \
  X(TipoOperacaoNotaFiscal) \
  X(TipoOutroDocumento) \
  X(TipoPagamento) \
  X(TipoPagamentoCIOT) \
  X(TipoParentesco) \
  X(TipoPessoa) \
  X(TipoPropostaFeeder) \
  X(TipoPropostaMultimodal) \
  X(TipoPropriedadeContainer) \
  X(TipoPropriedadeVeiculo) \
  X(TipoProprietarioVeiculo) \
  X(TipoRodado) \
  X(TipoSeguro) \
  X(TipoServico) \
  X(TipoServicoCarga) \
  X(TipoServicoMultimodal) \
  X(TipoTomador) \
  X(TipoTrafego) \
  X(TipoVeiculo) \
  X(UnidadeDeMedidaCTeAereo) \
  X(UnidadeMedida2) \
  X(UsoMaterial)

#define MC_NFE_REGISTROS(X) \
  X(Localidade2) \
  X(Empresa4) \
  X(MesoRegiao2) \
  X(Protocolos4) \
  X(NotaFiscal4) \
  X(Pedido7) \
  X(DadosNotaFiscal2) \
  X(Organizacao2) \
  X(Filiais2) \
  X(ValePedagio3) \
  X(MotoristaContato2) \
  X(Anexo2) \
  X(CargaPedidoProduto2) \
  X(Porto2) \
  X(Averbacao2) \
  X(CentroCusto2) \
  X(TipoContainer2) \
  X(Container2) \
  X(Motorista6) \
  X(TipoOperacao2) \
  X(TipoCargaEmbarcador2) \
  X(UnidadeDeMedida2) \
  X(ModeloVeicular2) \
  X(DivisaoCapacidadeModeloVeicular2) \
  X(Transbordo2) \
  X(Navio2) \
  X(PropostaComercial2) \
  X(TerminalPorto2) \
  X(Schedule2) \
  X(Viagem2) \
  X(Filial4) \
  X(PlanoDeConta2) \
  X(CentroResultado3) \
  X(Componente2) \
  X(ComponenteAdicional2) \
  X(FreteValor2) \
  X(TipoComunicacaoRastreador2) \
  X(Equipamento2) \
  X(Marca2) \
  X(SegmentoVeiculo2) \
  X(TecnologiaRastreador2) \
  X(Modelo2) \
  X(Proprietario2) \
  X(Veiculo4) \
  X(ICMS2) \
  X(ISS2) \
  X(EnderecoDadosComplementares2) \
  X(Endereco2) \
  X(Regiao2) \
  X(Pais2) \
  X(CanhotoNotaFiscal2) \
  X(NotaFiscalContabilizacao2) \
  X(Lote2) \
  X(Volume2) \
  X(CanhotoAvulso2) \
  X(Canhoto2) \
  X(TokenNF2) \
  X(NotaFiscalChave2) \
  X(NotaFiscal5) \
  X(MarcaProduto2) \
  X(LinhaSeparacao2) \
  X(FinalidadeProduto2) \
  X(ProdutoDivisaoCapacidade2) \
  X(Produto3) \
  X(TipoEmbalagem2) \
  X(Certificado2) \
  X(DadosBancarios2) \
  X(Banco2) \
  X(GrupoPessoa2) \
  X(Empresa3) \
  X(Pessoa2) \
  X(EnderecoProduto2) \
  X(RetornoOfstring2) \
  X(RetornoOfboolean2) \
  X(RetornoOfint2) \
  X(RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2) \
  X(RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2) \
  X(PaginacaoOfProtocolosVQbIXuKl2) \
  X(PaginacaoOfNotaFiscal6G1AQy_Sx2) \
  X(PaginacaoOfCanhoto6G1AQy_Sx2) \
  X(PaginacaoOfCanhotoAvulso6G1AQy_Sx2) \
  X(PaginacaoOfDadosNotaFiscalgj5B5PAD2) \
  X(RetornoOfCanhotoNotaFiscal6G1AQy_Sx2) \
  X(RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2) \
  X(RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2) \
  X(RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2) \
  X(RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2)

#define MC_NFE_LISTAS(A) \
  A(ArrayOfNotaFiscal, Embarcador_NFe) \
  A(ArrayOfNotaFiscalChave, Embarcador_NFe) \
  A(ArrayOfCanhoto, Embarcador_NFe) \
  A(ArrayOfVolume, Embarcador_NFe) \
  A(ArrayOfCanhotoAvulso, Embarcador_NFe) \
  A(ArrayOfTokenNF, Embarcador_NFe) \
  A(ArrayOfLote, Embarcador_NFe) \
  A(ArrayOfProtocolos, WebService_Carga) \
  A(ArrayOfNotaFiscal, WebService_Carga) \
  A(ArrayOfDadosNotaFiscal, WebService_NFe) \
  A(ArrayOfOrganizacao, WebService_Pedido) \
  A(ArrayOfFiliais, WebService_Pedido) \
  A(ArrayOfTipoOperacao, Embarcador_Carga) \
  A(ArrayOfModeloVeicular, Embarcador_Carga) \
  A(ArrayOfMotoristaContato, Embarcador_Carga) \
  A(ArrayOfMotorista, Embarcador_Carga) \
  A(ArrayOfCargaPedidoProduto, Embarcador_Carga) \
  A(ArrayOfAnexo, Embarcador_Carga) \
  A(ArrayOfContainer, Embarcador_Carga) \
  A(ArrayOfDivisaoCapacidadeModeloVeicular, Embarcador_Carga) \
  A(ArrayOfTransbordo, Embarcador_Carga) \
  A(ArrayOfSchedule, Embarcador_Carga) \
  A(ArrayOfComponenteAdicional, Embarcador_Frete) \
  A(ArrayOfEquipamento, Embarcador_Frota) \
  A(ArrayOfVeiculo, Embarcador_Frota) \
  A(ArrayOfProduto, Embarcador_Pedido) \
  A(ArrayOfProdutoDivisaoCapacidade, Embarcador_Pedido) \
  A(ArrayOfDadosBancarios, Embarcador_Pessoas) \
  A(ArrayOfstring, Arrays) \
  A(StreamBody, Mensagem)

#define MC_NFE_ENUMERACOES(X) \
  X(TipoTomador) \
  X(TipoPropostaFeeder) \
  X(UnidadeMedida2) \
  X(TipoPessoa) \
  X(TipoDocumentoAverbacao) \
  X(TipoPagamento) \
  X(FormaAverbacaoCTE) \
  X(TipoProprietarioVeiculo) \
  X(TipoCompraValePedagio) \
  X(OrgaoEmissorRG) \
  X(StatusNfe) \
  X(TipoComponenteFrete) \
  X(RetornoSolicitacaoCancelamento) \
  X(DirecaoViagemMultimodal) \
  X(TipoCobrancaMultimodal) \
  X(TipoPropostaMultimodal) \
  X(ModalPropostaMultimodal) \
  X(TipoContaBanco) \
  X(TipoModeloVeicularCarga) \
  X(RegimeTributario) \
  X(TipoEmissaoCTeDocumentos) \
  X(ParametroRateioFormula) \
  X(TipoServicoMultimodal) \
  X(IndicadorIE) \
  X(TipoPropriedadeContainer) \
  X(TipoCanhoto) \
  X(ClassificacaoNFe) \
  X(SituacaoDigitalizacaoCanhoto) \
  X(SituacaoCanhoto) \
  X(TipoPropriedadeVeiculo) \
  X(TipoRodado) \
  X(TipoCarroceria) \
  X(TipoParentesco) \
  X(TipoMotorista) \
  X(TipoServicoCarga) \
  X(TipoEmbarcacao) \
  X(TipoInclusaoPedagioBaseCalculoICMS) \
  X(ModoCompraValePedagioTarget) \
  X(TipoNotaFiscalIntegrada) \
  X(EstadoCivil) \
  X(TipoFilial) \
  X(SituacaoFilial) \
  X(ModalidadePagamentoFrete) \
  X(TipoFavorecidoCIOT) \
  X(TipoPagamentoCIOT) \
  X(TipoVeiculo) \
  X(Escolaridade) \
  X(TipoOperacaoNotaFiscal) \
  X(UsoMaterial) \
  X(SituacaoNFeSefaz)

#define MC_CTE_REGISTROS(X) \
  X(Localidade2) \
  X(Anexo2) \
  X(Container2) \
  X(DivisaoCapacidadeModeloVeicular2) \
  X(ModeloVeicular2) \
  X(Motorista6) \
  X(MotoristaContato2) \
  X(Navio2) \
  X(Porto2) \
  X(Schedule2) \
  X(TerminalPorto2) \
  X(TipoContainer2) \
  X(TipoOperacao2) \
  X(UnidadeDeMedida2) \
  X(Viagem2) \
  X(CentroResultado3) \
  X(Componente2) \
  X(ComponenteAdicional2) \
  X(FreteValor2) \
  X(Equipamento2) \
  X(Marca2) \
  X(Modelo2) \
  X(Proprietario2) \
  X(SegmentoVeiculo2) \
  X(TecnologiaRastreador2) \
  X(TipoComunicacaoRastreador2) \
  X(Veiculo4) \
  X(ICMS2) \
  X(ISS2) \
  X(Endereco2) \
  X(EnderecoDadosComplementares2) \
  X(Pais2) \
  X(Regiao2) \
  X(Banco2) \
  X(Certificado2) \
  X(DadosBancarios2) \
  X(Empresa3) \
  X(GrupoPessoa2) \
  X(Pessoa2) \
  X(MesoRegiao2) \
  X(Protocolos4) \
  X(RetornoOfboolean2) \
  X(RetornoOfstring2) \
  X(Motorista5) \
  X(Observacao4) \
  X(ApoliceSeguro2) \
  X(CTe3) \
  X(CTeAnulacao2) \
  X(CTeComplementar2) \
  X(CTeSubstituicao2) \
  X(DadosAverbacao2) \
  X(DocumentoAnterior2) \
  X(DocumentoAnteriorPapel2) \
  X(Duplicata2) \
  X(InformacaoCarga2) \
  X(InformacaoModal2) \
  X(ModalAereo2) \
  X(ModalAereoManuseio2) \
  X(ModalAquaviario2) \
  X(ModalAquaviarioBalsa2) \
  X(ModalAquaviarioContainer2) \
  X(ModalAquaviarioContainerDocumento2) \
  X(ModalDutoviario2) \
  X(ModalFerroviario2) \
  X(ModalFerroviarioFerrovia2) \
  X(ModalMultimodal2) \
  X(ModalMultimodalContainer2) \
  X(ModalMultimodalContainerDocumento2) \
  X(ModalRodoviario2) \
  X(NFe2) \
  X(NotaFiscal6) \
  X(Observacao3) \
  X(OutroDocumento2) \
  X(ProdutoPerigoso2) \
  X(QuantidadeCarga2) \
  X(Seguradora2) \
  X(Seguro2) \
  X(TokenCte2) \
  X(UnidadeMedida3) \
  X(CentroResultado4) \
  X(ContaContabil2) \
  X(RetornoIntegracaoPagamento2) \
  X(CCe2) \
  X(CTe4) \
  X(CTeAnterior2) \
  X(CTeAnteriorNota2) \
  X(CTeAverbacao2) \
  X(CTeComplementar3) \
  X(CTeFatura2) \
  X(CampoCCe2) \
  X(CamposCCe2) \
  X(DadosCTes2) \
  X(DadosDoMercante2) \
  X(DocumentosCTe2) \
  X(Faturas2) \
  X(FaturasCTe2) \
  X(RequestAnulacaoGerencial2) \
  X(SituacaoCTe2) \
  X(Titulo2) \
  X(Ocorrencia2) \
  X(Pedido9) \
  X(PaginacaoOfCTeAverbacaopIzbOyUQ2) \
  X(PaginacaoOfCTeComplementarpIzbOyUQ2) \
  X(PaginacaoOfCTeFaturapIzbOyUQ2) \
  X(PaginacaoOfCTepIzbOyUQ2) \
  X(PaginacaoOfTitulopIzbOyUQ2) \
  X(PaginacaoOfint2) \
  X(RetornoOfArrayOfDadosAverbacao_S2VakUsz2) \
  X(RetornoOfArrayOfSituacaoCTepIzbOyUQ2) \
  X(RetornoOfCTe_S2VakUsz2) \
  X(RetornoOfCTepIzbOyUQ2) \
  X(RetornoOfDocumentosCTepIzbOyUQ2) \
  X(RetornoOfFaturasCTepIzbOyUQ2) \
  X(RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2) \
  X(RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2) \
  X(RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2) \
  X(RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2) \
  X(RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2) \
  X(RetornoOfPaginacaoOfint51p1vPsU2)

#define MC_CTE_LISTAS(A) \
  A(ArrayOfAnexo, Embarcador_Carga) \
  A(ArrayOfContainer, Embarcador_Carga) \
  A(ArrayOfDivisaoCapacidadeModeloVeicular, Embarcador_Carga) \
  A(ArrayOfModeloVeicular, Embarcador_Carga) \
  A(ArrayOfMotorista, Embarcador_Carga) \
  A(ArrayOfMotoristaContato, Embarcador_Carga) \
  A(ArrayOfSchedule, Embarcador_Carga) \
  A(ArrayOfTipoOperacao, Embarcador_Carga) \
  A(ArrayOfComponenteAdicional, Embarcador_Frete) \
  A(ArrayOfEquipamento, Embarcador_Frota) \
  A(ArrayOfVeiculo, Embarcador_Frota) \
  A(ArrayOfDadosBancarios, Embarcador_Pessoas) \
  A(StreamBody, Mensagem) \
  A(ArrayOfstring, Arrays) \
  A(ArrayOfMotorista, ObjetosDeValor) \
  A(ArrayOfObservacao, CTe) \
  A(ArrayOfCTe, Embarcador_CTe) \
  A(ArrayOfDadosAverbacao, Embarcador_CTe) \
  A(ArrayOfDocumentoAnterior, Embarcador_CTe) \
  A(ArrayOfDocumentoAnteriorPapel, Embarcador_CTe) \
  A(ArrayOfModalAereoManuseio, Embarcador_CTe) \
  A(ArrayOfModalAquaviarioBalsa, Embarcador_CTe) \
  A(ArrayOfModalAquaviarioContainer, Embarcador_CTe) \
  A(ArrayOfModalAquaviarioContainerDocumento, Embarcador_CTe) \
  A(ArrayOfModalFerroviarioFerrovia, Embarcador_CTe) \
  A(ArrayOfModalMultimodalContainer, Embarcador_CTe) \
  A(ArrayOfModalMultimodalContainerDocumento, Embarcador_CTe) \
  A(ArrayOfNFe, Embarcador_CTe) \
  A(ArrayOfNotaFiscal, Embarcador_CTe) \
  A(ArrayOfObservacao, Embarcador_CTe) \
  A(ArrayOfOutroDocumento, Embarcador_CTe) \
  A(ArrayOfProdutoPerigoso, Embarcador_CTe) \
  A(ArrayOfQuantidadeCarga, Embarcador_CTe) \
  A(ArrayOfSeguro, Embarcador_CTe) \
  A(ArrayOfTokenCte, Embarcador_CTe) \
  A(ArrayOfContaContabil, Embarcador_ConfiguracaoContabil) \
  A(ArrayOfCTe, WebService_CTe) \
  A(ArrayOfCTeAnterior, WebService_CTe) \
  A(ArrayOfCTeAnteriorNota, WebService_CTe) \
  A(ArrayOfCTeAverbacao, WebService_CTe) \
  A(ArrayOfCTeComplementar, WebService_CTe) \
  A(ArrayOfCTeFatura, WebService_CTe) \
  A(ArrayOfCampoCCe, WebService_CTe) \
  A(ArrayOfDocumentosCTe, WebService_CTe) \
  A(ArrayOfFaturas, WebService_CTe) \
  A(ArrayOfSituacaoCTe, WebService_CTe) \
  A(ArrayOfTitulo, WebService_CTe) \
  A(ArrayOfPedido, WebService_Ocorrencia) \
  A(ArrayOfint, Arrays)

#define MC_CTE_ENUMERACOES(X) \
  X(FormaAverbacaoCTE) \
  X(TipoPagamento) \
  X(TipoPessoa) \
  X(TipoPropostaFeeder) \
  X(TipoProprietarioVeiculo) \
  X(TipoTomador) \
  X(UnidadeMedida2) \
  X(DirecaoViagemMultimodal) \
  X(Escolaridade) \
  X(EstadoCivil) \
  X(IndicadorIE) \
  X(ModalPropostaMultimodal) \
  X(ModoCompraValePedagioTarget) \
  X(ParametroRateioFormula) \
  X(RegimeTributario) \
  X(TipoCarroceria) \
  X(TipoCobrancaMultimodal) \
  X(TipoComponenteFrete) \
  X(TipoContaBanco) \
  X(TipoEmbarcacao) \
  X(TipoEmissaoCTeDocumentos) \
  X(TipoFavorecidoCIOT) \
  X(TipoModeloVeicularCarga) \
  X(TipoMotorista) \
  X(TipoPagamentoCIOT) \
  X(TipoParentesco) \
  X(TipoPropostaMultimodal) \
  X(TipoPropriedadeContainer) \
  X(TipoPropriedadeVeiculo) \
  X(TipoRodado) \
  X(TipoServicoMultimodal) \
  X(TipoVeiculo) \
  X(OrgaoEmissorRG) \
  X(TipoImpressao) \
  X(TipoAmbiente) \
  X(TipoDocumentoCTe) \
  X(TipoSeguro) \
  X(IntegradoraAverbacao) \
  X(StatusAverbacaoCTe) \
  X(TipoAverbacaoCTe) \
  X(TipoDocumentoAnulacao) \
  X(StatusMDFe) \
  X(TipoCampoCCe) \
  X(StatusCCe) \
  X(OpcaoSimNao) \
  X(TipoCTE) \
  X(TipoServico) \
  X(SeguradoraAverbacao) \
  X(SituacaoAverbacaoFechamento) \
  X(ResponsavelSeguro) \
  X(SituacaoFatura) \
  X(StatusTitulo) \
  X(ModeloNotaFiscal) \
  X(TipoOutroDocumento) \
  X(UnidadeDeMedidaCTeAereo) \
  X(TipoTrafego) \
  X(SituacaoDocumento) \
  X(InformacaoManuseio) \
  X(FerroviaResponsavel) \
  X(TipoDocumentoRetorno) \
  X(TipoModal) \
  X(SituacaoCTeSefaz)

#define MC_MDFE_REGISTROS(X) \
  X(Empresa4) \
  X(Localidade2) \
  X(MesoRegiao2) \
  X(ValePedagio3) \
  X(Anexo2) \
  X(DivisaoCapacidadeModeloVeicular2) \
  X(ModeloVeicular2) \
  X(Motorista6) \
  X(MotoristaContato2) \
  X(Navio2) \
  X(Porto2) \
  X(Schedule2) \
  X(TerminalPorto2) \
  X(TipoOperacao2) \
  X(UnidadeDeMedida2) \
  X(Viagem2) \
  X(CentroResultado3) \
  X(Equipamento2) \
  X(Marca2) \
  X(Modelo2) \
  X(Proprietario2) \
  X(SegmentoVeiculo2) \
  X(TecnologiaRastreador2) \
  X(TipoComunicacaoRastreador2) \
  X(Veiculo4) \
  X(Endereco2) \
  X(EnderecoDadosComplementares2) \
  X(Pais2) \
  X(Regiao2) \
  X(Banco2) \
  X(Certificado2) \
  X(DadosBancarios2) \
  X(Empresa3) \
  X(GrupoPessoa2) \
  X(Pessoa2) \
  X(RetornoOfboolean2) \
  X(RetornoOfstring2) \
  X(MDFe2) \
  X(ProtocoloMDFeManual2) \
  X(MDFeManual2) \
  X(MDFeAquaviario2) \
  X(CIOT2) \
  X(PaginacaoOfMDFeUBGeyIFJ2) \
  X(RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2) \
  X(RetornoOfMDFeUBGeyIFJ2) \
  X(RetornoOfProtocoloMDFeManualUBGeyIFJ2) \
  X(RetornoOfStatusMDFeCgwIm_SdB2)

#define MC_MDFE_LISTAS(A) \
  A(ArrayOfEquipamento, Embarcador_Frota) \
  A(ArrayOfVeiculo, Embarcador_Frota) \
  A(ArrayOfAnexo, Embarcador_Carga) \
  A(ArrayOfDivisaoCapacidadeModeloVeicular, Embarcador_Carga) \
  A(ArrayOfModeloVeicular, Embarcador_Carga) \
  A(ArrayOfMotorista, Embarcador_Carga) \
  A(ArrayOfMotoristaContato, Embarcador_Carga) \
  A(ArrayOfSchedule, Embarcador_Carga) \
  A(ArrayOfTipoOperacao, Embarcador_Carga) \
  A(ArrayOfDadosBancarios, Embarcador_Pessoas) \
  A(ArrayOfstring, Arrays) \
  A(StreamBody, Mensagem) \
  A(ArrayOfMDFe, WebService_MDFe) \
  A(ArrayOfCIOT, MDFe) \
  A(ArrayOfValePedagio, MDFe) \
  A(ArrayOfTerminalPorto, Embarcador_Carga) \
  A(ArrayOfint, Arrays)

#define MC_MDFE_ENUMERACOES(X) \
  X(DirecaoViagemMultimodal) \
  X(Escolaridade) \
  X(EstadoCivil) \
  X(IndicadorIE) \
  X(ModalPropostaMultimodal) \
  X(ModoCompraValePedagioTarget) \
  X(ParametroRateioFormula) \
  X(RegimeTributario) \
  X(TipoCarroceria) \
  X(TipoCobrancaMultimodal) \
  X(TipoContaBanco) \
  X(TipoEmbarcacao) \
  X(TipoEmissaoCTeDocumentos) \
  X(TipoFavorecidoCIOT) \
  X(TipoInclusaoPedagioBaseCalculoICMS) \
  X(TipoModeloVeicularCarga) \
  X(TipoMotorista) \
  X(TipoPagamentoCIOT) \
  X(TipoParentesco) \
  X(TipoPropostaMultimodal) \
  X(TipoPropriedadeVeiculo) \
  X(TipoRodado) \
  X(TipoServicoMultimodal) \
  X(TipoVeiculo) \
  X(TipoCompraValePedagio) \
  X(TipoPessoa) \
  X(TipoProprietarioVeiculo) \
  X(UnidadeMedida2) \
  X(OrgaoEmissorRG) \
  X(TipoDocumentoRetorno) \
  X(TipoModalMDFe) \
  X(StatusMDFe)

// clang-format on
