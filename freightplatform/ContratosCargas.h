#pragma once
// The cargo service's contracts as data, one table for the whole service:
//   MC_CARGAS_REGISTROS(R)   per record R(record type, wire name, element type, namespace)
//   MC_CARGAS_<record>(ELEM) its elements in wire order, ELEM(kind, name, occurs[, type][, item])
//   MC_CARGAS_LISTAS(A)      per array type A(wire name, namespace)
// Kinds: S string, I int, L long, B boolean, D decimal, T dateTime, F double, V anyType,
// EN enumeration, R record; AS, AI, AV, AEN and AR the arrays of those (with the item's name).
// Occurs: O optional, ON optional and nillable, ONS the same for a secret that no log shows,
// R required, RN required and nillable.
// The reply envelopes and pages are two families (MC_CARGAS_RETORNO, MC_CARGAS_PAGINACAO)
// whose members differ only in the type of their payload.
// Expanded once by DeclaraContratos.inc and DefineContratos.inc (TiposCargas.h/.cpp).
// clang-format off
#define MC_CARGAS_REGISTROS(R) \
  R(TipoCargaEmbarcador2, TipoCargaEmbarcador, TipoCargaEmbarcador, Embarcador_Carga) \
  R(TipoOperacao2, TipoOperacao, TipoOperacao, Embarcador_Carga) \
  R(ModeloVeicular2, ModeloVeicular, ModeloVeicular, Embarcador_Carga) \
  R(DivisaoCapacidadeModeloVeicular2, DivisaoCapacidadeModeloVeicular, DivisaoCapacidadeModeloVeicular, Embarcador_Carga) \
  R(UnidadeDeMedida2, UnidadeDeMedida, UnidadeDeMedida, Embarcador_Carga) \
  R(Anexo2, Anexo, Anexo, Embarcador_Carga) \
  R(Lote2, Lote, Lote, Embarcador_NFe) \
  R(MesoRegiao2, MesoRegiao, MesoRegiao, WebService) \
  R(Pessoa2, Pessoa, Pessoa, Embarcador_Pessoas) \
  R(Empresa3, Empresa, Empresa, Embarcador_Pessoas) \
  R(DadosBancarios2, DadosBancarios, DadosBancarios, Embarcador_Pessoas) \
  R(Banco2, Banco, Banco, Embarcador_Pessoas) \
  R(Certificado2, Certificado, Certificado, Embarcador_Pessoas) \
  R(GrupoPessoa2, GrupoPessoa, GrupoPessoa, Embarcador_Pessoas) \
  R(Filial4, Filial, Filial2, Embarcador_Filial) \
  R(Endereco2, Endereco, Endereco, Embarcador_Localidade) \
  R(EnderecoDadosComplementares2, EnderecoDadosComplementares, EnderecoDadosComplementares, Embarcador_Localidade) \
  R(Regiao2, Regiao, Regiao, Embarcador_Localidade) \
  R(Pais2, Pais, Pais, Embarcador_Localidade) \
  R(Localidade2, Localidade, Localidade, ObjetosDeValor) \
  R(Veiculo4, Veiculo, Veiculo2, Embarcador_Frota) \
  R(Proprietario2, Proprietario, Proprietario, Embarcador_Frota) \
  R(Modelo2, Modelo, Modelo, Embarcador_Frota) \
  R(Marca2, Marca, Marca, Embarcador_Frota) \
  R(Equipamento2, Equipamento, Equipamento, Embarcador_Frota) \
  R(SegmentoVeiculo2, SegmentoVeiculo, SegmentoVeiculo, Embarcador_Frota) \
  R(TecnologiaRastreador2, TecnologiaRastreador, TecnologiaRastreador, Embarcador_Frota) \
  R(TipoComunicacaoRastreador2, TipoComunicacaoRastreador, TipoComunicacaoRastreador, Embarcador_Frota) \
  R(CentroResultado3, CentroResultado, CentroResultado, Embarcador_Financeiro) \
  R(PlanoDeConta2, PlanoDeConta, PlanoDeConta, Embarcador_Financeiro) \
  R(Justificativa2, Justificativa, Justificativa, Embarcador_Financeiro) \
  R(Motorista6, Motorista, Motorista3, Embarcador_Carga) \
  R(MotoristaContato2, MotoristaContato, MotoristaContato, Embarcador_Carga) \
  R(Empresa4, Empresa, Empresa2, ObjetosDeValor) \
  R(Filial3, Filial, Filial, ObjetosDeValor) \
  R(Motorista5, Motorista, Motorista2, ObjetosDeValor) \
  R(Cliente2, Cliente, Cliente, ObjetosDeValor) \
  R(Fronteira2, Fronteira, Fronteira, Embarcador_Logistica) \
  R(SubareaCliente2, SubareaCliente, SubareaCliente, Embarcador_Logistica) \
  R(EnderecoProduto2, EnderecoProduto, EnderecoProduto, Embarcador_Produtos) \
  R(Porto2, Porto, Porto, Embarcador_Carga) \
  R(TerminalPorto2, TerminalPorto, TerminalPorto, Embarcador_Carga) \
  R(Navio2, Navio, Navio, Embarcador_Carga) \
  R(Viagem2, Viagem, Viagem, Embarcador_Carga) \
  R(Schedule2, Schedule, Schedule, Embarcador_Carga) \
  R(Transbordo2, Transbordo, Transbordo, Embarcador_Carga) \
  R(Container2, Container, Container, Embarcador_Carga) \
  R(TipoContainer2, TipoContainer, TipoContainer, Embarcador_Carga) \
  R(DadosTransporteMaritimo2, DadosTransporteMaritimo, DadosTransporteMaritimo, WebService_Carga) \
  R(PortoViagem2, PortoViagem, PortoViagem, WebService_Carga) \
  R(NavioViagem2, NavioViagem, NavioViagem, WebService_Carga) \
  R(InLand2, InLand, InLand, WebService_Carga) \
  R(ViaTransporte2, ViaTransporte, ViaTransporte, WebService_Carga) \
  R(Especie2, Especie, Especie, WebService_Carga) \
  R(Despachante2, Despachante, Despachante, WebService_Carga) \
  R(EmbarqueContainer2, EmbarqueContainer, EmbarqueContainer, WebService_Carga) \
  R(CargaAtualizacaoRolagem2, CargaAtualizacaoRolagem, CargaAtualizacaoRolagem, WebService_Carga) \
  R(RetornoBooking2, RetornoBooking, RetornoBooking, WebService_Carga) \
  R(Booking2, Booking, Booking, WebService_Carga) \
  R(BookingStatus2, BookingStatus, BookingStatus, WebService_Carga) \
  R(BookingStatusMaritme2, BookingStatusMaritme, BookingStatusMaritme, WebService_Carga) \
  R(BookingStatusAir2, BookingStatusAir, BookingStatusAir, WebService_Carga) \
  R(BookingPortage2, BookingPortage, BookingPortage, WebService_Carga) \
  R(BookingPortageFreight2, BookingPortageFreight, BookingPortageFreight, WebService_Carga) \
  R(BookingPortageRoutingInformation2, BookingPortageRoutingInformation, BookingPortageRoutingInformation, WebService_Carga) \
  R(BookingPortageCargoDetails2, BookingPortageCargoDetails, BookingPortageCargoDetails, WebService_Carga) \
  R(BookingContainer2, BookingContainer, BookingContainer, WebService_Carga) \
  R(BookingContainerDetails2, BookingContainerDetails, BookingContainerDetails, WebService_Carga) \
  R(Produto3, Produto, Produto, Embarcador_Pedido) \
  R(FinalidadeProduto2, FinalidadeProduto, FinalidadeProduto, Embarcador_Pedido) \
  R(MarcaProduto2, MarcaProduto, MarcaProduto, Embarcador_Pedido) \
  R(LinhaSeparacao2, LinhaSeparacao, LinhaSeparacao, Embarcador_Pedido) \
  R(TipoEmbalagem2, TipoEmbalagem, TipoEmbalagem, Embarcador_Pedido) \
  R(ProdutoDivisaoCapacidade2, ProdutoDivisaoCapacidade, ProdutoDivisaoCapacidade, Embarcador_Pedido) \
  R(CanalEntrega2, CanalEntrega, CanalEntrega, Embarcador_Pedido) \
  R(CanalVenda2, CanalVenda, CanalVenda, Embarcador_Pedido) \
  R(Deposito2, Deposito, Deposito, Embarcador_Pedido) \
  R(BlocosPedidosCarregamento2, BlocosPedidosCarregamento, BlocosPedidosCarregamento, Embarcador_Pedido) \
  R(RateioFreteProduto2, RateioFreteProduto, RateioFreteProduto, Embarcador_Pedido) \
  R(RateioFreteProdutoComponentes2, RateioFreteProdutoComponentes, RateioFreteProdutoComponentes, Embarcador_Pedido) \
  R(Filiais2, Filiais, Filiais, WebService_Pedido) \
  R(Organizacao2, Organizacao, Organizacao, WebService_Pedido) \
  R(AlteracaoPedido2, AlteracaoPedido, AlteracaoPedido, WebService_Pedido) \
  R(RetornoAlteracaoPedido2, RetornoAlteracaoPedido, RetornoAlteracaoPedido, WebService_Pedido) \
  R(BlocoCarregamento3, BlocoCarregamento, BlocoCarregamento, Embarcador_Carga_MontagemCarga) \
  R(NotaFiscal5, NotaFiscal, NotaFiscal2, Embarcador_NFe) \
  R(Canhoto2, Canhoto, Canhoto, Embarcador_NFe) \
  R(NotaFiscalContabilizacao2, NotaFiscalContabilizacao, NotaFiscalContabilizacao, Embarcador_NFe) \
  R(Volume2, Volume, Volume, Embarcador_NFe) \
  R(Documentacao2, Documentacao, Documentacao, Embarcador_Documentos) \
  R(Protocolos3, Protocolos, Protocolos, Embarcador_Documentos) \
  R(EnvioCancelamentoCarga2, EnvioCancelamentoCarga, EnvioCancelamentoCarga, WebService_CargaCancelamento) \
  R(EnvioCancelamentoCTe2, EnvioCancelamentoCTe, EnvioCancelamentoCTe, WebService_CargaCancelamento) \
  R(EnvioCancelamentoAverbacaoCTe2, EnvioCancelamentoAverbacaoCTe, EnvioCancelamentoAverbacaoCTe, WebService_CargaCancelamento) \
  R(JustificativaCancelamento2, JustificativaCancelamento, JustificativaCancelamento, WebService_CargaCancelamento) \
  R(CargaCancelamento3, CargaCancelamento, CargaCancelamento, WebService_CargaCancelamento) \
  R(Agrupador2, Agrupador, Agrupador, WebService_Carga_Agrupamento) \
  R(PedidoAgrupamento2, PedidoAgrupamento, PedidoAgrupamento, WebService_Carga_Agrupamento) \
  R(Roteirizacao2, Roteirizacao, Roteirizacao, WebService_Carga_Agrupamento) \
  R(Carga3, Carga, Carga, WebService_Carga_Resumo) \
  R(Pedido6, Pedido, Pedido2, WebService_Carga_Resumo) \
  R(Documento2, Documento, Documento, WebService_Carga_Resumo) \
  R(Carregamento4, Carregamento, Carregamento, WebService_Carregamento_EncaixeRetira) \
  R(Pedido8, Pedido, Pedido4, WebService_Carregamento_EncaixeRetira) \
  R(Produto4, Produto, Produto2, WebService_Carregamento_EncaixeRetira) \
  R(AtualizacaoStatusEtapa2, AtualizacaoStatusEtapa, AtualizacaoStatusEtapa, WebService_GestaoPatio) \
  R(InformacoesAdicionais2, InformacoesAdicionais, InformacoesAdicionais, WebService) \
  R(TipoDT2, TipoDT, TipoDT, WebService) \
  R(UnidadeNegocio2, UnidadeNegocio, UnidadeNegocio, WebService) \
  R(TipoPercurso2, TipoPercurso, TipoPercurso, WebService) \
  R(FreteValor2, FreteValor, FreteValor, Embarcador_Frete) \
  R(ComponenteAdicional2, ComponenteAdicional, ComponenteAdicional, Embarcador_Frete) \
  R(Componente2, Componente, Componente, Embarcador_Frete) \
  R(FreteRota2, FreteRota, FreteRota, Embarcador_Frete) \
  R(ICMS2, ICMS, ICMS, Embarcador_ICMS) \
  R(ISS2, ISS, ISS, Embarcador_ISS) \
  R(ContaContabil2, ContaContabil, ContaContabil, Embarcador_ConfiguracaoContabil) \
  R(CentroResultado4, CentroResultado, CentroResultado2, Embarcador_ConfiguracaoContabil) \
  R(Observacao4, Observacao, Observacao, CTe) \
  R(PerfilAcesso2, PerfilAcesso, PerfilAcesso, Embarcador_Usuarios) \
  R(DocumentoTransporte2, DocumentoTransporte, DocumentoTransporte, WebService_Rest) \
  R(Veiculo3, Veiculo, Veiculo, WebService_Rest) \
  R(Motorista4, Motorista, Motorista, WebService_Rest) \
  R(Pedido5, Pedido, Pedido, RestCliente) \
  R(Stage2, Stage, Stage, RestCliente) \
  R(CTe4, CTe, CTe, WebService_CTe) \
  R(DocumentosCTe2, DocumentosCTe, DocumentosCTe, WebService_CTe) \
  R(CTeAnterior2, CTeAnterior, CTeAnterior, WebService_CTe) \
  R(CTeAnteriorNota2, CTeAnteriorNota, CTeAnteriorNota, WebService_CTe) \
  R(CTe3, CTe, CTe2, Embarcador_CTe) \
  R(CTeAnulacao2, CTeAnulacao, CTeAnulacao, Embarcador_CTe) \
  R(CTeComplementar2, CTeComplementar, CTeComplementar, Embarcador_CTe) \
  R(CTeSubstituicao2, CTeSubstituicao, CTeSubstituicao, Embarcador_CTe) \
  R(ModalAquaviarioContainer2, ModalAquaviarioContainer, ModalAquaviarioContainer, Embarcador_CTe) \
  R(ModalAquaviarioContainerDocumento2, ModalAquaviarioContainerDocumento, ModalAquaviarioContainerDocumento, Embarcador_CTe) \
  R(DocumentoAnterior2, DocumentoAnterior, DocumentoAnterior, Embarcador_CTe) \
  R(DocumentoAnteriorPapel2, DocumentoAnteriorPapel, DocumentoAnteriorPapel, Embarcador_CTe) \
  R(Duplicata2, Duplicata, Duplicata, Embarcador_CTe) \
  R(InformacaoCarga2, InformacaoCarga, InformacaoCarga, Embarcador_CTe) \
  R(InformacaoModal2, InformacaoModal, InformacaoModal, Embarcador_CTe) \
  R(ModalAereo2, ModalAereo, ModalAereo, Embarcador_CTe) \
  R(ModalAereoManuseio2, ModalAereoManuseio, ModalAereoManuseio, Embarcador_CTe) \
  R(ModalAquaviario2, ModalAquaviario, ModalAquaviario, Embarcador_CTe) \
  R(ModalAquaviarioBalsa2, ModalAquaviarioBalsa, ModalAquaviarioBalsa, Embarcador_CTe) \
  R(ModalDutoviario2, ModalDutoviario, ModalDutoviario, Embarcador_CTe) \
  R(ModalFerroviario2, ModalFerroviario, ModalFerroviario, Embarcador_CTe) \
  R(ModalFerroviarioFerrovia2, ModalFerroviarioFerrovia, ModalFerroviarioFerrovia, Embarcador_CTe) \
  R(ModalMultimodal2, ModalMultimodal, ModalMultimodal, Embarcador_CTe) \
  R(ModalMultimodalContainer2, ModalMultimodalContainer, ModalMultimodalContainer, Embarcador_CTe) \
  R(ModalMultimodalContainerDocumento2, ModalMultimodalContainerDocumento, ModalMultimodalContainerDocumento, Embarcador_CTe) \
  R(ModalRodoviario2, ModalRodoviario, ModalRodoviario, Embarcador_CTe) \
  R(NFe2, NFe, NFe, Embarcador_CTe) \
  R(NotaFiscal6, NotaFiscal, NotaFiscal3, Embarcador_CTe) \
  R(Observacao3, Observacao, Observacao2, Embarcador_CTe) \
  R(OutroDocumento2, OutroDocumento, OutroDocumento, Embarcador_CTe) \
  R(ProdutoPerigoso2, ProdutoPerigoso, ProdutoPerigoso, Embarcador_CTe) \
  R(QuantidadeCarga2, QuantidadeCarga, QuantidadeCarga, Embarcador_CTe) \
  R(UnidadeMedida3, UnidadeMedida, UnidadeMedida, Embarcador_CTe) \
  R(Seguro2, Seguro, Seguro, Embarcador_CTe) \
  R(Funcionario2, Funcionario, Funcionario, Embarcador_Carga) \
  R(Carregamento3, Carregamento, Carregamento2, Embarcador_Carga) \
  R(CarregamentoPreCarga2, CarregamentoPreCarga, CarregamentoPreCarga, Embarcador_Carga) \
  R(BlocoCarregamento4, BlocoCarregamento, BlocoCarregamento2, Embarcador_Carga) \
  R(AgrupamentoCarga2, AgrupamentoCarga, AgrupamentoCarga, Embarcador_Carga) \
  R(EDINotfis2, EDINotfis, EDINotfis, Embarcador_Carga) \
  R(Doca2, Doca, Doca, Embarcador_Carga) \
  R(PropostaComercial2, PropostaComercial, PropostaComercial, Embarcador_Carga) \
  R(CargaPedidoProduto2, CargaPedidoProduto, CargaPedidoProduto, Embarcador_Carga) \
  R(FreteNegociado2, FreteNegociado, FreteNegociado, Embarcador_Carga) \
  R(FreteNegociadoAprovador2, FreteNegociadoAprovador, FreteNegociadoAprovador, Embarcador_Carga) \
  R(Averbacao2, Averbacao, Averbacao, Embarcador_Carga) \
  R(Distribuicao2, Distribuicao, Distribuicao, Embarcador_Carga) \
  R(CentroCusto2, CentroCusto, CentroCusto, Embarcador_Carga) \
  R(EmpresaResponsavel2, EmpresaResponsavel, EmpresaResponsavel, Embarcador_Carga) \
  R(FaixaTemperatura2, FaixaTemperatura, FaixaTemperatura, Embarcador_Carga) \
  R(TipoDetalhe2, TipoDetalhe, TipoDetalhe, Embarcador_Carga) \
  R(Protocolos4, Protocolos, Protocolos2, WebService_Carga) \
  R(CargaSituacao2, CargaSituacao, CargaSituacao, WebService_Carga) \
  R(CargaCancelamento4, CargaCancelamento, CargaCancelamento2, WebService_Carga) \
  R(CodigosIntegracao2, CodigosIntegracao, CodigosIntegracao, WebService_Carga) \
  R(Carga4, Carga, Carga2, WebService_Carga) \
  R(Pedido7, Pedido, Pedido3, WebService_Carga) \
  R(NotaFiscal4, NotaFiscal, NotaFiscal, WebService_Carga) \
  R(CargaIntegracaoCompleta2, CargaIntegracaoCompleta, CargaIntegracaoCompleta, WebService_Carga) \
  R(CargaAgrupadaAguardandoIntegracao2, CargaAgrupadaAguardandoIntegracao, CargaAgrupadaAguardandoIntegracao, WebService_Carga) \
  R(CargaFilhaAguardandoIntegracao2, CargaFilhaAguardandoIntegracao, CargaFilhaAguardandoIntegracao, WebService_Carga) \
  R(CargaPreCalculoFrete2, CargaPreCalculoFrete, CargaPreCalculoFrete, WebService_Carga) \
  R(CargaPreCalculoFreteDadosPedido2, CargaPreCalculoFreteDadosPedido, CargaPreCalculoFreteDadosPedido, WebService_Carga) \
  R(CargaRotaFrete2, CargaRotaFrete, CargaRotaFrete, WebService_Carga) \
  R(ValePedagio2, ValePedagio, ValePedagio, WebService_Carga) \
  R(PracaValePedagio2, PracaValePedagio, PracaValePedagio, WebService_Carga) \
  R(DadosTransporte2, DadosTransporte, DadosTransporte, WebService_Carga) \
  R(CargaDocumentos2, CargaDocumentos, CargaDocumentos, WebService_Carga) \
  R(AjusteDatasPedido2, AjusteDatasPedido, AjusteDatasPedido, WebService_Carga) \
  R(PostagemCorreios2, PostagemCorreios, PostagemCorreios, WebService_Carga) \
  R(CargaIntegracao2, CargaIntegracao, CargaIntegracao, WebService_Carga) \
  R(RetornoOfboolean2, RetornoOfboolean, RetornoOfboolean, SGT_WebService) \
  R(RetornoOfint2, RetornoOfint, RetornoOfint, SGT_WebService) \
  R(RetornoOfstring2, RetornoOfstring, RetornoOfstring, SGT_WebService) \
  R(RetornoOfArrayOfstringuHEDJ7Dj2, RetornoOfArrayOfstringuHEDJ7Dj, RetornoOfArrayOfstringuHEDJ7Dj, SGT_WebService) \
  R(RetornoOfProtocolosVQbIXuKl2, RetornoOfProtocolosVQbIXuKl, RetornoOfProtocolosVQbIXuKl, SGT_WebService) \
  R(RetornoOfArrayOfProtocolosVQbIXuKl2, RetornoOfArrayOfProtocolosVQbIXuKl, RetornoOfArrayOfProtocolosVQbIXuKl, SGT_WebService) \
  R(RetornoOfArrayOfCargaSituacaoVQbIXuKl2, RetornoOfArrayOfCargaSituacaoVQbIXuKl, RetornoOfArrayOfCargaSituacaoVQbIXuKl, SGT_WebService) \
  R(RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2, RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl, RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl, SGT_WebService) \
  R(RetornoOfArrayOfCargaIntegracaoVQbIXuKl2, RetornoOfArrayOfCargaIntegracaoVQbIXuKl, RetornoOfArrayOfCargaIntegracaoVQbIXuKl, SGT_WebService) \
  R(RetornoOfCargaVQbIXuKl2, RetornoOfCargaVQbIXuKl, RetornoOfCargaVQbIXuKl, SGT_WebService) \
  R(RetornoOfArrayOfCargaVQbIXuKl2, RetornoOfArrayOfCargaVQbIXuKl, RetornoOfArrayOfCargaVQbIXuKl, SGT_WebService) \
  R(RetornoOfCargaCancelamentoVQbIXuKl2, RetornoOfCargaCancelamentoVQbIXuKl, RetornoOfCargaCancelamentoVQbIXuKl, SGT_WebService) \
  R(RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2, RetornoOfArrayOfCargaCancelamentog6I2ue_Sm, RetornoOfArrayOfCargaCancelamentog6I2ue_Sm, SGT_WebService) \
  R(RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2, RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX, RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX, SGT_WebService) \
  R(RetornoOfCargapqvO6z3K2, RetornoOfCargapqvO6z3K, RetornoOfCargapqvO6z3K, SGT_WebService) \
  R(RetornoOfAgrupamentoCargaYCIsJlsP2, RetornoOfAgrupamentoCargaYCIsJlsP, RetornoOfAgrupamentoCargaYCIsJlsP, SGT_WebService) \
  R(RetornoOfCarregamentoPreCargaYCIsJlsP2, RetornoOfCarregamentoPreCargaYCIsJlsP, RetornoOfCarregamentoPreCargaYCIsJlsP, SGT_WebService) \
  R(RetornoOfArrayOfEDINotfisYCIsJlsP2, RetornoOfArrayOfEDINotfisYCIsJlsP, RetornoOfArrayOfEDINotfisYCIsJlsP, SGT_WebService) \
  R(RetornoOfArrayOfDocumentacaooGuvdyq52, RetornoOfArrayOfDocumentacaooGuvdyq5, RetornoOfArrayOfDocumentacaooGuvdyq5, SGT_WebService) \
  R(RetornoOfArrayOfRateioFreteProdutoknUzgH842, RetornoOfArrayOfRateioFreteProdutoknUzgH84, RetornoOfArrayOfRateioFreteProdutoknUzgH84, SGT_WebService) \
  R(RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2, RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU, RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU, SGT_WebService) \
  R(RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2, RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU, RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU, SGT_WebService) \
  R(RetornoOfPaginacaoOfint51p1vPsU2, RetornoOfPaginacaoOfint51p1vPsU, RetornoOfPaginacaoOfint51p1vPsU, SGT_WebService) \
  R(RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2, RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU, RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU, SGT_WebService) \
  R(RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2, RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU, RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU, SGT_WebService) \
  R(RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2, RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU, RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU, SGT_WebService) \
  R(RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2, RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU, RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU, SGT_WebService) \
  R(RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2, RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU, RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU, SGT_WebService) \
  R(RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2, RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU, RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU, SGT_WebService) \
  R(PaginacaoOfint2, PaginacaoOfint, PaginacaoOfint, SGT_WebService) \
  R(PaginacaoOfProtocolosVQbIXuKl2, PaginacaoOfProtocolosVQbIXuKl, PaginacaoOfProtocolosVQbIXuKl, SGT_WebService) \
  R(PaginacaoOfProtocolosoGuvdyq52, PaginacaoOfProtocolosoGuvdyq5, PaginacaoOfProtocolosoGuvdyq5, SGT_WebService) \
  R(PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2, PaginacaoOfTipoCargaEmbarcadorYCIsJlsP, PaginacaoOfTipoCargaEmbarcadorYCIsJlsP, SGT_WebService) \
  R(PaginacaoOfModeloVeicularYCIsJlsP2, PaginacaoOfModeloVeicularYCIsJlsP, PaginacaoOfModeloVeicularYCIsJlsP, SGT_WebService) \
  R(PaginacaoOfTipoOperacaoYCIsJlsP2, PaginacaoOfTipoOperacaoYCIsJlsP, PaginacaoOfTipoOperacaoYCIsJlsP, SGT_WebService) \
  R(PaginacaoOfValePedagioVQbIXuKl2, PaginacaoOfValePedagioVQbIXuKl, PaginacaoOfValePedagioVQbIXuKl, SGT_WebService) \
  R(PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2, PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H, PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H, SGT_WebService) \
  R(PaginacaoOfCarregamentoYCIsJlsP2, PaginacaoOfCarregamentoYCIsJlsP, PaginacaoOfCarregamentoYCIsJlsP, SGT_WebService)

#define MC_CARGAS_TipoCargaEmbarcador2(ELEM) \
  ELEM(AS, CNPJsDoTipoCargaNoEmbarcador, ON, string) \
  ELEM(S, ClasseONU, ON) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(S, CodigoPSNONU, ON) \
  ELEM(S, Descricao, ON) \
  ELEM(S, ObservacaoONU, ON) \
  ELEM(S, SequenciaONU, ON)

#define MC_CARGAS_TipoOperacao2(ELEM) \
  ELEM(B, Atualizar, O) \
  ELEM(B, BloquearEmissaoDeEntidadeSemCadastro, O) \
  ELEM(B, BloquearEmissaoDosDestinatario, O) \
  ELEM(AS, CNPJsDaOperacao, ON, string) \
  ELEM(AS, CNPJsDestinatariosNaoAutorizados, ON, string) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(S, Descricao, ON) \
  ELEM(EN, ModalPropostaMultimodal, O, ModalPropostaMultimodal) \
  ELEM(EN, TipoCobrancaMultimodal, O, TipoCobrancaMultimodal) \
  ELEM(EN, TipoPropostaMultimodal, O, TipoPropostaMultimodal) \
  ELEM(EN, TipoServicoMultimodal, O, TipoServicoMultimodal)

#define MC_CARGAS_ModeloVeicular2(ELEM) \
  ELEM(S, CodigoAgrupamentoCarga, ON) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(I, CodigoInterno, O) \
  ELEM(S, Descricao, ON) \
  ELEM(AR, DivisaoCapacidade, ON, DivisaoCapacidadeModeloVeicular2, DivisaoCapacidadeModeloVeicular) \
  ELEM(D, QuantidadeExtraExcedenteTolerado, O) \
  ELEM(EN, TipoModeloVeicular, O, TipoModeloVeicularCarga)

#define MC_CARGAS_DivisaoCapacidadeModeloVeicular2(ELEM) \
  ELEM(D, Capacidade, O) \
  ELEM(I, Codigo, O) \
  ELEM(I, Coluna, ON) \
  ELEM(S, Descricao, ON) \
  ELEM(I, Piso, ON) \
  ELEM(R, UnidadeDeMedida, ON, UnidadeDeMedida2)

#define MC_CARGAS_UnidadeDeMedida2(ELEM) \
  ELEM(I, Codigo, O) \
  ELEM(S, Descricao, ON) \
  ELEM(EN, UnidadeMedida, O, UnidadeMedida2)

#define MC_CARGAS_Anexo2(ELEM) \
  ELEM(S, Arquivo, ON) \
  ELEM(S, Extensao, ON) \
  ELEM(S, Nome, ON)

#define MC_CARGAS_Lote2(ELEM) \
  ELEM(T, DataFabricacao, O) \
  ELEM(T, DataValidade, O) \
  ELEM(S, NumeroLote, ON) \
  ELEM(D, QuantidadeLote, O)

#define MC_CARGAS_MesoRegiao2(ELEM) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(S, Descricao, ON)

#define MC_CARGAS_Pessoa2(ELEM) \
  ELEM(B, AdicionarComoOutroEndereco, O) \
  ELEM(B, AtualizarEnderecoPessoa, O) \
  ELEM(S, CNAE, ON) \
  ELEM(S, CPFCNPJ, ON) \
  ELEM(B, Cliente, O) \
  ELEM(B, ClienteExterior, O) \
  ELEM(S, Codigo, ON) \
  ELEM(I, CodigoAtividade, O) \
  ELEM(S, CodigoCategoria, ON) \
  ELEM(S, CodigoDocumento, ON) \
  ELEM(S, CodigoDocumentoFornecedor, ON) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(R, DadosBancarios, ON, DadosBancarios2) \
  ELEM(S, Email, ON) \
  ELEM(S, EmailFatura, ON) \
  ELEM(R, Endereco, ON, Endereco2) \
  ELEM(B, ExigeAgendamento, ON) \
  ELEM(B, ExigirNumeroControleCliente, O) \
  ELEM(B, ExigirNumeroNumeroReferenciaCliente, O) \
  ELEM(B, Fornecedor, O) \
  ELEM(B, GerarCIOT, ON) \
  ELEM(R, GrupoPessoa, ON, GrupoPessoa2) \
  ELEM(S, IM, ON) \
  ELEM(B, InativarCliente, O) \
  ELEM(EN, IndicadorIE, ON, IndicadorIE) \
  ELEM(R, MesoRegiao, ON, MesoRegiao2) \
  ELEM(B, NaoEObrigatorioInformarNfeNaColeta, ON) \
  ELEM(B, NaoEnviarParaDocsys, O) \
  ELEM(B, NaoExigePreenchimentoDeChecklistEntrega, ON) \
  ELEM(S, NomeFantasia, ON) \
  ELEM(S, NumeroCUITRUIT, ON) \
  ELEM(S, NumeroCartaoCIOT, ON) \
  ELEM(S, Observacao, ON) \
  ELEM(EN, ParametroRateioFormulaExclusivo, O, ParametroRateioFormula) \
  ELEM(S, RGIE, ON) \
  ELEM(S, RNTRC, ON) \
  ELEM(I, RaioEmMetros, O) \
  ELEM(S, RazaoSocial, ON) \
  ELEM(EN, RegimeTributario, O, RegimeTributario) \
  ELEM(EN, TipoEmissaoCTeDocumentosExclusivo, O, TipoEmissaoCTeDocumentos) \
  ELEM(EN, TipoFavorecidoCIOT, ON, TipoFavorecidoCIOT) \
  ELEM(EN, TipoPagamentoCIOT, ON, TipoPagamentoCIOT) \
  ELEM(EN, TipoPessoa, O, TipoPessoa)

#define MC_CARGAS_Empresa3(ELEM) \
  ELEM(I, Atividade, O) \
  ELEM(B, Ativo, ON) \
  ELEM(S, CNPJ, ON) \
  ELEM(R, Certificado, ON, Certificado2) \
  ELEM(S, CodigoDocumento, ON) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(R, DadosBancarios, ON, DadosBancarios2) \
  ELEM(S, Emails, ON) \
  ELEM(B, EmissaoDocumentosForaDoSistema, O) \
  ELEM(R, Endereco, ON, Endereco2) \
  ELEM(S, IE, ON) \
  ELEM(S, InscricaoMunicipal, ON) \
  ELEM(S, InscricaoST, ON) \
  ELEM(B, LiberacaoParaPagamentoAutomatico, O) \
  ELEM(S, NomeFantasia, ON) \
  ELEM(S, RNTRC, ON) \
  ELEM(S, RazaoSocial, ON) \
  ELEM(EN, RegimeTributario, O, RegimeTributario) \
  ELEM(B, SimplesNacional, O)

#define MC_CARGAS_DadosBancarios2(ELEM) \
  ELEM(S, Agencia, ON) \
  ELEM(R, Banco, ON, Banco2) \
  ELEM(S, DigitoAgencia, ON) \
  ELEM(S, NumeroConta, ON) \
  ELEM(R, PortadorConta, ON, Pessoa2) \
  ELEM(EN, TipoContaBanco, O, TipoContaBanco)

#define MC_CARGAS_Banco2(ELEM) \
  ELEM(S, CodigoBanco, ON) \
  ELEM(S, NomeBanco, ON)

#define MC_CARGAS_Certificado2(ELEM) \
  ELEM(B, CertificadoAtivo, O) \
  ELEM(T, DataFim, O) \
  ELEM(T, DataInicio, O)

#define MC_CARGAS_GrupoPessoa2(ELEM) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(S, Descricao, ON) \
  ELEM(AR, ModelosVeiculares, ON, ModeloVeicular2, ModeloVeicular) \
  ELEM(AR, TiposOperacaoes, ON, TipoOperacao2, TipoOperacao)

#define MC_CARGAS_Filial4(ELEM) \
  ELEM(B, Ativo, O) \
  ELEM(S, CNPJ, ON) \
  ELEM(I, CodigoAtividade, O) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(S, Descricao, ON) \
  ELEM(R, Endereco, ON, Endereco2) \
  ELEM(EN, TipoFilial, O, TipoFilial)

#define MC_CARGAS_Endereco2(ELEM) \
  ELEM(S, Bairro, ON) \
  ELEM(S, CEP, ON) \
  ELEM(S, CEPSemFormato, ON) \
  ELEM(R, Cidade, ON, Localidade2) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(S, CodigoTelefonicoPais, ON) \
  ELEM(S, Complemento, ON) \
  ELEM(S, DDDTelefone, ON) \
  ELEM(R, DadosComplementares, ON, EnderecoDadosComplementares2) \
  ELEM(S, EnderecoConcatenado, ON) \
  ELEM(S, InscricaoEstadual, ON) \
  ELEM(S, Latitude, ON) \
  ELEM(S, Logradouro, ON) \
  ELEM(S, Longitude, ON) \
  ELEM(S, Numero, ON) \
  ELEM(S, Telefone, ON) \
  ELEM(S, Telefone2, ON) \
  ELEM(S, UF, ON)

#define MC_CARGAS_EnderecoDadosComplementares2(ELEM) \
  ELEM(S, Bairro, ON) \
  ELEM(S, Complemento, ON) \
  ELEM(S, Endereco, ON) \
  ELEM(S, NumeroLote, ON)

#define MC_CARGAS_Regiao2(ELEM) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(S, CodigoIntegracaoLocalidadePolo, ON) \
  ELEM(S, Descricao, ON) \
  ELEM(I, IBGELocalidadePolo, O)

#define MC_CARGAS_Pais2(ELEM) \
  ELEM(I, CodigoPais, O) \
  ELEM(S, NomePais, ON) \
  ELEM(S, SiglaPais, ON)

#define MC_CARGAS_Localidade2(ELEM) \
  ELEM(B, Atualizar, O) \
  ELEM(I, Codigo, O) \
  ELEM(S, CodigoDocumento, ON) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(S, Descricao, ON) \
  ELEM(I, IBGE, O) \
  ELEM(R, Pais, ON, Pais2) \
  ELEM(R, Regiao, ON, Regiao2) \
  ELEM(S, SiglaUF, ON)

#define MC_CARGAS_Veiculo4(ELEM) \
  ELEM(AR, Anexos, ON, Anexo2, Anexo) \
  ELEM(I, AnoFabricacao, O) \
  ELEM(I, AnoModelo, O) \
  ELEM(B, Ativo, O) \
  ELEM(I, CapacidadeKG, O) \
  ELEM(I, CapacidadeM3, O) \
  ELEM(D, CapacidadeMaximaTanque, O) \
  ELEM(R, CentroResultado, ON, CentroResultado3) \
  ELEM(I, Codigo, O) \
  ELEM(S, Cor, ON) \
  ELEM(S, DataAquisicao, ON) \
  ELEM(S, DataRetiradaCtrn, ON) \
  ELEM(S, DataSuspensaoFim, ON) \
  ELEM(S, DataSuspensaoInicio, ON) \
  ELEM(S, DataValidadeGR, ON) \
  ELEM(S, DescricaoMarcaVeiculo, ON) \
  ELEM(S, DescricaoModeloVeiculo, ON) \
  ELEM(AR, Equipamentos, ON, Equipamento2, Equipamento) \
  ELEM(R, GrupoPessoaSegmento, ON, GrupoPessoa2) \
  ELEM(I, KilometragemAtual, O) \
  ELEM(I, MaxGross, O) \
  ELEM(R, Modelo, ON, Modelo2) \
  ELEM(R, ModeloVeicular, ON, ModeloVeicular2) \
  ELEM(S, MotivoBloqueio, ON) \
  ELEM(AR, Motoristas, ON, Motorista6, Motorista) \
  ELEM(S, NumeroCartaoValePedagio, ON) \
  ELEM(S, NumeroChassi, ON) \
  ELEM(S, NumeroContainer, ON) \
  ELEM(S, NumeroEquipamentoRastreador, ON) \
  ELEM(S, NumeroFrota, ON) \
  ELEM(S, NumeroMotor, ON) \
  ELEM(I, OrdemReboque, O) \
  ELEM(S, Placa, ON) \
  ELEM(B, PossuiRastreador, O) \
  ELEM(B, PossuiTagValePedagio, ON) \
  ELEM(R, Proprietario, ON, Proprietario2) \
  ELEM(S, RNTC, ON) \
  ELEM(AR, Reboques, ON, Veiculo4, Veiculo) \
  ELEM(S, Renavam, ON) \
  ELEM(R, SegmentoVeiculo, ON, SegmentoVeiculo2) \
  ELEM(I, Tara, O) \
  ELEM(I, TaraContainer, O) \
  ELEM(R, TecnologiaRastreador, ON, TecnologiaRastreador2) \
  ELEM(EN, TipoCarroceria, O, TipoCarroceria) \
  ELEM(R, TipoComunicacaoRastreador, ON, TipoComunicacaoRastreador2) \
  ELEM(EN, TipoPropriedadeVeiculo, O, TipoPropriedadeVeiculo) \
  ELEM(EN, TipoRodado, O, TipoRodado) \
  ELEM(EN, TipoTagValePedagio, ON, ModoCompraValePedagioTarget) \
  ELEM(EN, TipoVeiculo, O, TipoVeiculo) \
  ELEM(R, Transportador, ON, Empresa3) \
  ELEM(S, UF, ON) \
  ELEM(D, ValorContainerAverbacao, O) \
  ELEM(S, XCampo, ON) \
  ELEM(S, XTexto, ON)

#define MC_CARGAS_Proprietario2(ELEM) \
  ELEM(S, CIOT, ON) \
  ELEM(R, FornecedorValePedagio, ON, Pessoa2) \
  ELEM(S, NumeroCompraValePedagio, ON) \
  ELEM(R, ResponsavelValePedagio, ON, Pessoa2) \
  ELEM(EN, TipoTACVeiculo, O, TipoProprietarioVeiculo) \
  ELEM(R, TransportadorTerceiro, ON, Empresa3) \
  ELEM(D, ValorValePedagio, O)

#define MC_CARGAS_Modelo2(ELEM) \
  ELEM(B, Ativo, O) \
  ELEM(S, CodigoFIPE, ON) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(S, Descricao, ON) \
  ELEM(R, Marca, ON, Marca2) \
  ELEM(I, NumeroEixos, O) \
  ELEM(B, PossuiArla32, O)

#define MC_CARGAS_Marca2(ELEM) \
  ELEM(B, Ativo, O) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(S, Descricao, ON) \
  ELEM(EN, TipoVeiculo, O, TipoVeiculo)

#define MC_CARGAS_Equipamento2(ELEM) \
  ELEM(I, AnoFabricacao, O) \
  ELEM(I, AnoModelo, O) \
  ELEM(B, Ativo, O) \
  ELEM(D, CapacidadeTanque, O) \
  ELEM(R, CentroResultado, ON, CentroResultado3) \
  ELEM(S, Chassi, ON) \
  ELEM(I, Codigo, O) \
  ELEM(S, Cor, ON) \
  ELEM(S, DataAquisicao, ON) \
  ELEM(S, Descricao, ON) \
  ELEM(D, Hodometro, O) \
  ELEM(D, Horimetro, O) \
  ELEM(S, Marca, ON) \
  ELEM(S, Modelo, ON) \
  ELEM(S, Numero, ON) \
  ELEM(S, Renavan, ON) \
  ELEM(S, Segmento, ON)

#define MC_CARGAS_SegmentoVeiculo2(ELEM) \
  ELEM(I, Codigo, O) \
  ELEM(S, Descricao, ON)

#define MC_CARGAS_TecnologiaRastreador2(ELEM) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(I, CodigoInterno, O) \
  ELEM(S, Descricao, ON)

#define MC_CARGAS_TipoComunicacaoRastreador2(ELEM) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(S, Descricao, ON)

#define MC_CARGAS_CentroResultado3(ELEM) \
  ELEM(I, Codigo, O) \
  ELEM(S, Descricao, ON)

#define MC_CARGAS_PlanoDeConta2(ELEM) \
  ELEM(I, Codigo, O) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(S, Descricao, ON) \
  ELEM(S, Plano, ON)

#define MC_CARGAS_Justificativa2(ELEM) \
  ELEM(I, Codigo, O) \
  ELEM(S, CodigoIntegradao, ON) \
  ELEM(S, Descricao, ON)

#define MC_CARGAS_Motorista6(ELEM) \
  ELEM(B, Ativo, ON) \
  ELEM(S, CPF, ON) \
  ELEM(S, CategoriaCNH, ON) \
  ELEM(I, Codigo, O) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(R, DadosBancarios, ON, DadosBancarios2) \
  ELEM(S, DataAdmissao, ON) \
  ELEM(S, DataEmissaoRG, ON) \
  ELEM(S, DataHabilitacao, ON) \
  ELEM(S, DataNascimento, ON) \
  ELEM(S, DataSuspensaoFim, ON) \
  ELEM(S, DataSuspensaoInicio, ON) \
  ELEM(S, DataValidadeGR, ON) \
  ELEM(S, DataVencimentoHabilitacao, ON) \
  ELEM(S, Email, ON) \
  ELEM(R, Endereco, ON, Endereco2) \
  ELEM(EN, Escolaridade, ON, Escolaridade) \
  ELEM(EN, EstadoCivil, ON, EstadoCivil) \
  ELEM(S, EstadoRG, ON) \
  ELEM(AR, ListaContatos, ON, MotoristaContato2, MotoristaContato) \
  ELEM(AR, ListaDadosBancarios, ON, DadosBancarios2, DadosBancarios) \
  ELEM(S, MotivoBloqueio, ON) \
  ELEM(S, Nome, ON) \
  ELEM(S, NumeroCartao, ON) \
  ELEM(S, NumeroHabilitacao, ON) \
  ELEM(S, NumeroPISPASEP, ON) \
  ELEM(EN, OrgaoEmissorRG, ON, OrgaoEmissorRG) \
  ELEM(S, RG, ON) \
  ELEM(R, Transportador, ON, Empresa3) \
  ELEM(EN, tipoMotorista, O, TipoMotorista)

#define MC_CARGAS_MotoristaContato2(ELEM) \
  ELEM(S, CPF, ON) \
  ELEM(S, DataNascimento, ON) \
  ELEM(S, Email, ON) \
  ELEM(S, Nome, ON) \
  ELEM(S, Telefone, ON) \
  ELEM(EN, TipoParentesco, O, TipoParentesco)

#define MC_CARGAS_Empresa4(ELEM) \
  ELEM(S, ANTT, ON) \
  ELEM(S, Bairro, ON) \
  ELEM(S, CEP, ON) \
  ELEM(S, CNAE, ON) \
  ELEM(S, CNPJ, ON) \
  ELEM(I, CodigoIBGECidade, O) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(S, Complemento, ON) \
  ELEM(S, Contato, ON) \
  ELEM(S, DataEmissaoANTT, ON) \
  ELEM(S, DataFinalCertificado, ON) \
  ELEM(S, DataInicialCertificado, ON) \
  ELEM(S, DataValidadeANTT, ON) \
  ELEM(S, Email, ON) \
  ELEM(S, EmailAdministrativo, ON) \
  ELEM(S, EmailContador, ON) \
  ELEM(S, Endereco, ON) \
  ELEM(S, Fax, ON) \
  ELEM(S, InscricaoEstadual, ON) \
  ELEM(S, Inscricao_ST, ON) \
  ELEM(S, NomeContador, ON) \
  ELEM(S, NomeFantasia, ON) \
  ELEM(S, Numero, ON) \
  ELEM(B, OptanteSimplesNacional, ON) \
  ELEM(S, RazaoSocial, ON) \
  ELEM(S, Responsavel, ON) \
  ELEM(S, SenhaCertificado, ONS) \
  ELEM(S, SerieCertificado, ON) \
  ELEM(S, Status, ON) \
  ELEM(B, StatusEmail, O) \
  ELEM(B, StatusEmailAdministrativo, O) \
  ELEM(B, StatusEmailContador, O) \
  ELEM(S, Suframa, ON) \
  ELEM(S, Telefone, ON) \
  ELEM(S, TelefoneContador, ON) \
  ELEM(S, TelefoneContato, ON) \
  ELEM(EN, TipoInclusaoPedagioBaseCalculoICMS, O, TipoInclusaoPedagioBaseCalculoICMS)

#define MC_CARGAS_Filial3(ELEM) \
  ELEM(S, CNPJ, ON) \
  ELEM(I, Codigo, O) \
  ELEM(S, NomeFantasia, ON) \
  ELEM(S, RazaoSocial, ON)

#define MC_CARGAS_Motorista5(ELEM) \
  ELEM(B, Ativo, O) \
  ELEM(S, CPF, ON) \
  ELEM(I, Codigo, O) \
  ELEM(B, Excluir, O) \
  ELEM(S, Nome, ON)

#define MC_CARGAS_Cliente2(ELEM) \
  ELEM(S, Area, ON) \
  ELEM(S, Bairro, ON) \
  ELEM(S, CEP, ON) \
  ELEM(S, CPFCNPJ, ON) \
  ELEM(S, Cidade, ON) \
  ELEM(AV, Cidades, ON, anyType) \
  ELEM(S, ClassificacaoPessoaCor, ON) \
  ELEM(F, Codigo, O) \
  ELEM(I, CodigoAtividade, O) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(I, CodigoPais, O) \
  ELEM(S, Complemento, ON) \
  ELEM(S, DataCadastro, ON) \
  ELEM(S, DescricaoAtividade, ON) \
  ELEM(S, DescricaoPais, ON) \
  ELEM(S, Emails, ON) \
  ELEM(S, EmailsContador, ON) \
  ELEM(S, EmailsContato, ON) \
  ELEM(S, EmailsTransportador, ON) \
  ELEM(S, Endereco, ON) \
  ELEM(B, Exportacao, O) \
  ELEM(S, IM, ON) \
  ELEM(S, InscricaoSuframa, ON) \
  ELEM(F, Latitude, O) \
  ELEM(I, Localidade, O) \
  ELEM(F, Longitude, O) \
  ELEM(S, Nome, ON) \
  ELEM(S, NomeFantasia, ON) \
  ELEM(S, Numero, ON) \
  ELEM(S, NumeroDocumentoExportacao, ON) \
  ELEM(B, PontoTransbordo, O) \
  ELEM(S, RGIE, ON) \
  ELEM(I, Raio, O) \
  ELEM(S, RazaoSocial, ON) \
  ELEM(B, SalvarEndereco, O) \
  ELEM(S, SiglaPais, ON) \
  ELEM(B, StatusEmails, O) \
  ELEM(B, StatusEmailsContador, O) \
  ELEM(B, StatusEmailsContato, O) \
  ELEM(B, StatusEmailsTransportador, O) \
  ELEM(AR, Subareas, ON, SubareaCliente2, SubareaCliente) \
  ELEM(S, Telefone1, ON) \
  ELEM(S, Telefone2, ON) \
  ELEM(S, Tipo, ON) \
  ELEM(EN, TipoArea, O, TipoArea) \
  ELEM(S, UF, ON)

#define MC_CARGAS_Fronteira2(ELEM) \
  ELEM(S, CodigoFronteiraEmbarcador, ON) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(S, Descricao, ON) \
  ELEM(R, FronteiraOutroLado, ON, Fronteira2) \
  ELEM(R, Localidade, ON, Localidade2)

#define MC_CARGAS_SubareaCliente2(ELEM) \
  ELEM(S, Area, ON) \
  ELEM(I, Codigo, O) \
  ELEM(F, CodigoCliente, O) \
  ELEM(S, Descricao, ON) \
  ELEM(EN, TipoSubarea, O, TipoTipoSubareaCliente)

#define MC_CARGAS_EnderecoProduto2(ELEM) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(S, Descricao, ON) \
  ELEM(R, Filial, ON, Filial4) \
  ELEM(I, NivelPrioridade, O)

#define MC_CARGAS_Porto2(ELEM) \
  ELEM(B, AtivarDespachanteComoConsignatario, O) \
  ELEM(B, Atualizar, O) \
  ELEM(I, Codigo, O) \
  ELEM(S, CodigoDocumento, ON) \
  ELEM(S, CodigoIATA, ON) \
  ELEM(I, CodigoIntegracao, O) \
  ELEM(S, CodigoMercante, ON) \
  ELEM(S, Descricao, ON) \
  ELEM(I, DiasAntesDoPodParaEnvioDaDocumentacao, ON) \
  ELEM(R, Empresa, ON, Empresa3) \
  ELEM(B, InativarCadastro, O) \
  ELEM(R, Localidade, ON, Endereco2) \
  ELEM(I, QuantidadeHorasFaturamentoAutomatico, O)

#define MC_CARGAS_TerminalPorto2(ELEM) \
  ELEM(B, Atualizar, O) \
  ELEM(I, Codigo, O) \
  ELEM(S, CodigoDocumento, ON) \
  ELEM(I, CodigoIntegracao, O) \
  ELEM(S, CodigoMercante, ON) \
  ELEM(S, CodigoObservacaoContribuinte, ON) \
  ELEM(S, CodigoTerminal, ON) \
  ELEM(S, Descricao, ON) \
  ELEM(B, InativarCadastro, O) \
  ELEM(R, Porto, ON, Porto2) \
  ELEM(I, QuantidadeDiasEnvioDocumentacao, O) \
  ELEM(R, Terminal, ON, Pessoa2)

#define MC_CARGAS_Navio2(ELEM) \
  ELEM(B, Atualizar, O) \
  ELEM(I, Codigo, O) \
  ELEM(S, CodigoDocumento, ON) \
  ELEM(S, CodigoEmbarcacao, ON) \
  ELEM(S, CodigoIMO, ON) \
  ELEM(S, CodigoIRIN, ON) \
  ELEM(I, CodigoIntegracao, O) \
  ELEM(S, Descricao, ON) \
  ELEM(B, InativarCadastro, O) \
  ELEM(EN, TipoEmbarcacao, O, TipoEmbarcacao)

#define MC_CARGAS_Viagem2(ELEM) \
  ELEM(B, Atualizar, O) \
  ELEM(I, Codigo, O) \
  ELEM(I, CodigoIntegracao, O) \
  ELEM(S, DataDeadLine, ON) \
  ELEM(S, DataPrevisaoChegadaNavio, ON) \
  ELEM(S, DataPrevisaoSaidaNavio, ON) \
  ELEM(S, Descricao, ON) \
  ELEM(EN, Direcao, O, DirecaoViagemMultimodal) \
  ELEM(B, ETAConfirmado, O) \
  ELEM(B, ETSConfirmado, O) \
  ELEM(B, InativarCadastro, O) \
  ELEM(R, Navio, ON, Navio2) \
  ELEM(I, NumeroViagem, O) \
  ELEM(R, PortoAtracacao, ON, Porto2) \
  ELEM(AR, Schedules, ON, Schedule2, Schedule) \
  ELEM(R, TerminalAtracacao, ON, TerminalPorto2)

#define MC_CARGAS_Schedule2(ELEM) \
  ELEM(B, Atualizar, O) \
  ELEM(S, DataDeadLine, ON) \
  ELEM(S, DataPrevisaoChegadaNavio, ON) \
  ELEM(S, DataPrevisaoSaidaNavio, ON) \
  ELEM(B, ETAConfirmado, O) \
  ELEM(B, ETSConfirmado, O) \
  ELEM(B, InativarCadastro, O) \
  ELEM(R, PortoAtracacao, ON, Porto2) \
  ELEM(R, TerminalAtracacao, ON, TerminalPorto2)

#define MC_CARGAS_Transbordo2(ELEM) \
  ELEM(I, CodigoIntegracao, O) \
  ELEM(R, Navio, ON, Navio2) \
  ELEM(R, Porto, ON, Porto2) \
  ELEM(I, Sequencia, O) \
  ELEM(R, Terminal, ON, TerminalPorto2) \
  ELEM(R, Viagem, ON, Viagem2)

#define MC_CARGAS_Container2(ELEM) \
  ELEM(B, Atualizar, O) \
  ELEM(I, Codigo, O) \
  ELEM(I, CodigoIntegracao, O) \
  ELEM(D, DencidadeProduto, O) \
  ELEM(S, Descricao, ON) \
  ELEM(B, InativarCadastro, O) \
  ELEM(S, Lacre1, ON) \
  ELEM(S, Lacre2, ON) \
  ELEM(S, Lacre3, ON) \
  ELEM(S, Numero, ON) \
  ELEM(D, PesoLiquido, O) \
  ELEM(I, Tara, O) \
  ELEM(R, TipoContainer, ON, TipoContainer2) \
  ELEM(EN, TipoPropriedade, O, TipoPropriedadeContainer) \
  ELEM(D, Volume, O)

#define MC_CARGAS_TipoContainer2(ELEM) \
  ELEM(B, Atualizar, O) \
  ELEM(I, Codigo, O) \
  ELEM(S, CodigoDocumento, ON) \
  ELEM(I, CodigoIntegracao, O) \
  ELEM(S, Descricao, ON) \
  ELEM(S, FFE, ON) \
  ELEM(B, InativarCadastro, O) \
  ELEM(D, MetrosCubicos, O) \
  ELEM(D, PesoLiquido, O) \
  ELEM(D, PesoMaximo, O) \
  ELEM(S, TEU, ON) \
  ELEM(D, Tara, O) \
  ELEM(D, Valor, O)

#define MC_CARGAS_DadosTransporteMaritimo2(ELEM) \
  ELEM(S, CodigoContratoFOB, ON) \
  ELEM(S, CodigoIdentificacaoCarga, ON) \
  ELEM(S, CodigoNCM, ON) \
  ELEM(S, CodigoPortoCarregamentoTransbordo, ON) \
  ELEM(S, CodigoPortoDestinoTransbordo, ON) \
  ELEM(S, CodigoRota, ON) \
  ELEM(S, CodigoViagem, ON) \
  ELEM(S, DataBooking, ON) \
  ELEM(S, DataDepositoContainer, ON) \
  ELEM(S, DataETADestino, ON) \
  ELEM(S, DataETADestinoFinal, ON) \
  ELEM(S, DataETASegundaOrigem, ON) \
  ELEM(S, DataETASegundoDestino, ON) \
  ELEM(S, DataETATransbordo, ON) \
  ELEM(S, DataETSTransbordo, ON) \
  ELEM(S, DataRetiradaContainerDestino, ON) \
  ELEM(S, DescricaoIdentificacaoCarga, ON) \
  ELEM(S, DescricaoPortoCarregamentoTransbordo, ON) \
  ELEM(S, DescricaoPortoDestinoTransbordo, ON) \
  ELEM(EN, FretePrepaid, O, FretePrepaid) \
  ELEM(S, Halal, ON) \
  ELEM(S, Incoterm, ON) \
  ELEM(S, MensagemTransbordo, ON) \
  ELEM(S, MetragemCarga, ON) \
  ELEM(S, NomeNavioTransbordo, ON) \
  ELEM(S, NumeroBL, ON) \
  ELEM(S, NumeroViagem, ON) \
  ELEM(S, NumeroViagemTransbordo, ON) \
  ELEM(S, SegundaDataDeadLineCarga, ON) \
  ELEM(S, SegundaDataDeadLineDraf, ON) \
  ELEM(S, TipoEnvio, ON) \
  ELEM(S, Transbordo, ON)

#define MC_CARGAS_PortoViagem2(ELEM) \
  ELEM(S, Codigo, ON) \
  ELEM(S, Descricao, ON) \
  ELEM(S, Pais, ON) \
  ELEM(S, SiglaPais, ON)

#define MC_CARGAS_NavioViagem2(ELEM) \
  ELEM(S, Codigo, ON) \
  ELEM(S, DataDeadLCarga, ON) \
  ELEM(S, DataDeadLine, ON) \
  ELEM(S, Nome, ON)

#define MC_CARGAS_InLand2(ELEM) \
  ELEM(S, Codigo, ON) \
  ELEM(S, Descricao, ON)

#define MC_CARGAS_ViaTransporte2(ELEM) \
  ELEM(S, Codigo, ON) \
  ELEM(S, Descricao, ON)

#define MC_CARGAS_Especie2(ELEM) \
  ELEM(S, Codigo, ON) \
  ELEM(S, Descricao, ON)

#define MC_CARGAS_Despachante2(ELEM) \
  ELEM(S, Codigo, ON) \
  ELEM(S, Descricao, ON)

#define MC_CARGAS_EmbarqueContainer2(ELEM) \
  ELEM(S, CodigoIntegracaoContainer, ON) \
  ELEM(S, DataEmbarque, ON) \
  ELEM(S, Descricao, ON)

#define MC_CARGAS_CargaAtualizacaoRolagem2(ELEM) \
  ELEM(R, Container, ON, Container2) \
  ELEM(S, Lacre1, ON) \
  ELEM(S, Lacre2, ON) \
  ELEM(S, Lacre3, ON) \
  ELEM(S, NumeroCarga, ON) \
  ELEM(R, PortoDestino, ON, Porto2) \
  ELEM(R, PortoOrigem, ON, Porto2) \
  ELEM(I, ProtocoloCarga, O) \
  ELEM(R, TerminalPortoDestino, ON, TerminalPorto2) \
  ELEM(R, TerminalPortoOrigem, ON, TerminalPorto2) \
  ELEM(AR, Transbordo, ON, Transbordo2, Transbordo) \
  ELEM(R, Viagem, ON, Viagem2)

#define MC_CARGAS_RetornoBooking2(ELEM) \
  ELEM(I, CodigoMensagem, O) \
  ELEM(S, Mensagem, ON) \
  ELEM(S, ProtocoloReferencia, ON) \
  ELEM(B, Status, O)

#define MC_CARGAS_Booking2(ELEM) \
  ELEM(S, ProtocolReferenceIntegration, RN) \
  ELEM(S, ClientReference, RN) \
  ELEM(S, Reference, RN) \
  ELEM(I, ModeOfTransport, R) \
  ELEM(I, TypeOfTransport, R) \
  ELEM(R, Status, RN, BookingStatus2) \
  ELEM(R, Portage, RN, BookingPortage2) \
  ELEM(R, Container, RN, BookingContainer2)

#define MC_CARGAS_BookingStatus2(ELEM) \
  ELEM(I, ShipmentStatus, R) \
  ELEM(R, StatusMaritme, RN, BookingStatusMaritme2) \
  ELEM(R, StatusAir, RN, BookingStatusAir2)

#define MC_CARGAS_BookingStatusMaritme2(ELEM) \
  ELEM(S, StatusCode, RN) \
  ELEM(T, StatusDateTime, R) \
  ELEM(S, UTCTimeDifference, RN) \
  ELEM(S, StatusLocation, RN) \
  ELEM(S, StatusRemarks, RN)

#define MC_CARGAS_BookingStatusAir2(ELEM) \
  ELEM(S, StatusCode, RN) \
  ELEM(T, StatusDateTime, R) \
  ELEM(S, UTCTimeDifference, RN) \
  ELEM(S, StatusLocation, RN)

#define MC_CARGAS_BookingPortage2(ELEM) \
  ELEM(R, Freight, RN, BookingPortageFreight2) \
  ELEM(R, RoutingInformation, RN, BookingPortageRoutingInformation2) \
  ELEM(R, CargoDetails, RN, BookingPortageCargoDetails2)

#define MC_CARGAS_BookingPortageFreight2(ELEM) \
  ELEM(T, BookingDate, R) \
  ELEM(I, BookingNumber, R) \
  ELEM(S, Despachante, RN) \
  ELEM(S, PortOfLoading, RN) \
  ELEM(T, PortOfLoadingETS, R) \
  ELEM(T, PortOfDischargeETA, R) \
  ELEM(T, RevisionOfDeparture, R) \
  ELEM(T, Departure, R) \
  ELEM(T, RevisionArrival, R) \
  ELEM(T, FinalArrival, R) \
  ELEM(T, GateOutDestination, R) \
  ELEM(S, ShippingLineSCACCode, RN) \
  ELEM(S, OceanBLNo, RN) \
  ELEM(S, VoyageNo, RN) \
  ELEM(S, VesselName, RN) \
  ELEM(I, ShipmentMovement, R) \
  ELEM(T, CargoDeadline, R) \
  ELEM(T, DraftDeadline, R)

#define MC_CARGAS_BookingPortageRoutingInformation2(ELEM) \
  ELEM(I, RoutingCode, R) \
  ELEM(I, VoyageNo, R) \
  ELEM(S, VesselName, RN) \
  ELEM(S, PortOfoadingLocation, RN) \
  ELEM(T, PortOfLoading, R) \
  ELEM(S, PortOfDischargLocation, RN) \
  ELEM(T, PortOfDischarge, R)

#define MC_CARGAS_BookingPortageCargoDetails2(ELEM) \
  ELEM(I, TotalNumberOfPackages, R)

#define MC_CARGAS_BookingContainer2(ELEM) \
  ELEM(R, ContainerDetails, RN, BookingContainerDetails2)

#define MC_CARGAS_BookingContainerDetails2(ELEM) \
  ELEM(T, EmptyGate, R) \
  ELEM(S, TerminalName, RN) \
  ELEM(T, ContainerAtCY, R) \
  ELEM(S, ContainerNumber, RN) \
  ELEM(S, SealNumber, RN) \
  ELEM(T, EmptyGateInDestination, R)

#define MC_CARGAS_Produto3(ELEM) \
  ELEM(D, Altura, O) \
  ELEM(D, AlturaCM, O) \
  ELEM(B, Atualizar, O) \
  ELEM(S, CSTICMS, ON) \
  ELEM(D, Camada, O) \
  ELEM(S, Canal, ON) \
  ELEM(S, CanalDistribuicao, ON) \
  ELEM(S, ClasseLogistica, ON) \
  ELEM(I, Codigo, O) \
  ELEM(S, CodigoDocumentacao, ON) \
  ELEM(S, CodigoEAN, ON) \
  ELEM(S, CodigoGrupoProduto, ON) \
  ELEM(S, CodigoNCM, ON) \
  ELEM(S, CodigoNFCI, ON) \
  ELEM(S, CodigoOrganizacao, ON) \
  ELEM(S, CodigoProduto, ON) \
  ELEM(S, CodigocEAN, ON) \
  ELEM(D, Comprimento, O) \
  ELEM(D, ComprimentoCM, O) \
  ELEM(S, DescricaoGrupoProduto, ON) \
  ELEM(S, DescricaoProduto, ON) \
  ELEM(R, EnderecoProduto, ON, EnderecoProduto2) \
  ELEM(AR, Filiais, ON, Filiais2, Filiais) \
  ELEM(R, FinalidadeProduto, ON, FinalidadeProduto2) \
  ELEM(S, IdDemanda, ON) \
  ELEM(I, Imuno, ON) \
  ELEM(B, InativarCadastro, O) \
  ELEM(D, Largura, O) \
  ELEM(D, LarguraCM, O) \
  ELEM(D, Lastro, O) \
  ELEM(R, LinhaSeparacao, ON, LinhaSeparacao2) \
  ELEM(R, MarcaProduto, ON, MarcaProduto2) \
  ELEM(D, MetroCubito, O) \
  ELEM(S, Observacao, ON) \
  ELEM(S, ObservacaoCarga, ON) \
  ELEM(AR, Organizacao, ON, Organizacao2, Organizacao) \
  ELEM(S, OrigemMercadoria, ON) \
  ELEM(B, PalletFechado, O) \
  ELEM(D, PesoLiquidoUnitario, O) \
  ELEM(D, PesoTotalEmbalagem, O) \
  ELEM(D, PesoUnitario, O) \
  ELEM(AR, ProdutoDivisoesCapacidade, ON, ProdutoDivisaoCapacidade2, ProdutoDivisaoCapacidade) \
  ELEM(AR, ProdutoLotes, ON, Lote2, Lote) \
  ELEM(D, QtdPalet, O) \
  ELEM(D, Quantidade, O) \
  ELEM(I, QuantidadeCaixa, O) \
  ELEM(I, QuantidadeCaixaPorPallet, O) \
  ELEM(I, QuantidadeCaixasVazias, O) \
  ELEM(I, QuantidadeCaixasVaziasPlanejadas, O) \
  ELEM(D, QuantidadeEmbalagem, O) \
  ELEM(D, QuantidadePallet, O) \
  ELEM(D, QuantidadePlanejada, O) \
  ELEM(I, QuantidadePorCaixa, O) \
  ELEM(S, Setor, ON) \
  ELEM(S, SetorLogistica, ON) \
  ELEM(S, SiglaModalidade, ON) \
  ELEM(S, SiglaUnidade, ON) \
  ELEM(S, TemperaturaTransporte, ON) \
  ELEM(R, TipoEmbalagem, ON, TipoEmbalagem2) \
  ELEM(S, UnidadeMedida, ON) \
  ELEM(D, ValorDesconto, O) \
  ELEM(D, ValorTotal, O) \
  ELEM(D, ValorUnitario, O)

#define MC_CARGAS_FinalidadeProduto2(ELEM) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(S, Descricao, ON) \
  ELEM(R, PlanoContaCredito, ON, PlanoDeConta2) \
  ELEM(R, PlanoContaDebito, ON, PlanoDeConta2)

#define MC_CARGAS_MarcaProduto2(ELEM) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(S, Descricao, ON)

#define MC_CARGAS_LinhaSeparacao2(ELEM) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(S, Descricao, ON) \
  ELEM(R, Filial, ON, Filial4) \
  ELEM(I, NivelPrioridade, O) \
  ELEM(B, Roteiriza, O)

#define MC_CARGAS_TipoEmbalagem2(ELEM) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(S, Descricao, ON)

#define MC_CARGAS_ProdutoDivisaoCapacidade2(ELEM) \
  ELEM(D, Capacidade, O) \
  ELEM(I, Coluna, ON) \
  ELEM(S, Descricao, ON) \
  ELEM(I, Piso, ON) \
  ELEM(D, Quantidade, O) \
  ELEM(D, QuantidadePlanejada, O) \
  ELEM(R, UnidadeDeMedida, ON, UnidadeDeMedida2)

#define MC_CARGAS_CanalEntrega2(ELEM) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(S, Descricao, ON) \
  ELEM(R, Filial, ON, Filial4)

#define MC_CARGAS_CanalVenda2(ELEM) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(S, Descricao, ON) \
  ELEM(R, Filial, ON, Filial4)

#define MC_CARGAS_Deposito2(ELEM) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(S, Descricao, ON)

#define MC_CARGAS_BlocosPedidosCarregamento2(ELEM) \
  ELEM(AR, BlocosCarregamento, ON, BlocoCarregamento3, BlocoCarregamento) \
  ELEM(I, ProtocoloPedido, O)

#define MC_CARGAS_RateioFreteProduto2(ELEM) \
  ELEM(S, ChaveNFe, ON) \
  ELEM(S, CodigoProduto, ON) \
  ELEM(S, DescricaoProduto, ON) \
  ELEM(AR, ListaRateioComponentes, ON, RateioFreteProdutoComponentes2, RateioFreteProdutoComponentes) \
  ELEM(S, NumeroCarga, ON) \
  ELEM(S, NumeroPedido, ON) \
  ELEM(D, ValorRateado, O) \
  ELEM(D, ValorRateadoFreteLiquido, O) \
  ELEM(D, ValorRateadoICMS, O) \
  ELEM(D, ValorRateadoValePedagio, O)

#define MC_CARGAS_RateioFreteProdutoComponentes2(ELEM) \
  ELEM(S, CodigoIntegracaoComponente, ON) \
  ELEM(S, DescricaoComponente, ON) \
  ELEM(D, ValorRateadoComponete, O)

#define MC_CARGAS_Filiais2(ELEM) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(S, NCM, ON) \
  ELEM(EN, Situacao, O, SituacaoFilial) \
  ELEM(EN, UsoMaterial, O, UsoMaterial)

#define MC_CARGAS_Organizacao2(ELEM) \
  ELEM(S, Canal, ON) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(S, DescricaoHierarquia, ON) \
  ELEM(S, Hierarquia, ON) \
  ELEM(S, Nivel, ON) \
  ELEM(S, Setor, ON)

#define MC_CARGAS_AlteracaoPedido2(ELEM) \
  ELEM(S, Companhia, ON) \
  ELEM(S, DataPrevisaoEntrega, ON) \
  ELEM(R, Destinatario, ON, Pessoa2) \
  ELEM(S, ETA, ON) \
  ELEM(S, Navio, ON) \
  ELEM(S, Ordem, ON) \
  ELEM(D, PesoBrutoTotal, O) \
  ELEM(S, PortoChegada, ON) \
  ELEM(S, PortoSaida, ON) \
  ELEM(I, ProtocoloIntegracaoPedido, O) \
  ELEM(R, Recebedor, ON, Pessoa2) \
  ELEM(R, Remetente, ON, Pessoa2) \
  ELEM(S, Reserva, ON) \
  ELEM(S, Resumo, ON) \
  ELEM(S, Temperatura, ON) \
  ELEM(S, TipoEmbarque, ON) \
  ELEM(S, Vendedor, ON)

#define MC_CARGAS_RetornoAlteracaoPedido2(ELEM) \
  ELEM(S, MotivoRejeicao, ON) \
  ELEM(I, ProtocoloIntegracaoPedido, O) \
  ELEM(EN, Situacao, O, SituacaoAlteracaoPedido)

#define MC_CARGAS_BlocoCarregamento3(ELEM) \
  ELEM(S, Bloco, ON) \
  ELEM(I, Codigo, O)

#define MC_CARGAS_NotaFiscal5(ELEM) \
  ELEM(D, AliquotaICMS, O) \
  ELEM(D, BaseCalculoICMS, O) \
  ELEM(D, BaseCalculoST, O) \
  ELEM(S, CFOPPredominante, ON) \
  ELEM(R, Canhoto, ON, Canhoto2) \
  ELEM(S, Chave, ON) \
  ELEM(S, ChaveCTe, ON) \
  ELEM(EN, ClassificacaoNFe, ON, ClassificacaoNFe) \
  ELEM(S, CodigoIntegracaoCliente, ON) \
  ELEM(S, CodigoProduto, ON) \
  ELEM(R, Contabilizacao, ON, NotaFiscalContabilizacao2) \
  ELEM(AR, Containeres, ON, Container2, Container) \
  ELEM(D, Cubagem, O) \
  ELEM(S, DataEmissao, ON) \
  ELEM(S, DataEmissaoDT, ON) \
  ELEM(S, DataHoraCriacaoEmbrcador, ON) \
  ELEM(S, DataPrevisao, ON) \
  ELEM(S, DescricaoMercadoria, ON) \
  ELEM(R, Destinatario, ON, Pessoa2) \
  ELEM(B, DocumentoRecebidoViaNOTFIS, O) \
  ELEM(R, Emitente, ON, Pessoa2) \
  ELEM(R, Expedidor, ON, Pessoa2) \
  ELEM(S, GrauRisco, ON) \
  ELEM(S, IBGEInicioPrestacao, ON) \
  ELEM(S, InformacoesComplementares, ON) \
  ELEM(D, KMRota, O) \
  ELEM(S, MasterBL, ON) \
  ELEM(D, MetroCubico, O) \
  ELEM(EN, ModalidadeFrete, O, ModalidadePagamentoFrete) \
  ELEM(S, Modelo, ON) \
  ELEM(S, ModeloVeicular, ON) \
  ELEM(S, NCMPredominante, ON) \
  ELEM(S, NaturezaOP, ON) \
  ELEM(I, Numero, O) \
  ELEM(S, NumeroCanhoto, ON) \
  ELEM(S, NumeroCarregamento, ON) \
  ELEM(S, NumeroControleCliente, ON) \
  ELEM(S, NumeroDT, ON) \
  ELEM(S, NumeroDocumentoEmbarcador, ON) \
  ELEM(S, NumeroOutroDocumento, ON) \
  ELEM(S, NumeroPedido, ON) \
  ELEM(S, NumeroReferenciaEDI, ON) \
  ELEM(S, NumeroRomaneio, ON) \
  ELEM(S, NumeroSolicitacao, ON) \
  ELEM(S, NumeroTransporte, ON) \
  ELEM(S, ObsPlaca, ON) \
  ELEM(S, ObsTransporte, ON) \
  ELEM(S, Observacao, ON) \
  ELEM(S, PINSuframa, ON) \
  ELEM(D, PesoAferido, O) \
  ELEM(D, PesoBruto, O) \
  ELEM(D, PesoLiquido, O) \
  ELEM(S, PesoMiligrama, ON) \
  ELEM(AR, Produtos, ON, Produto3, Produto) \
  ELEM(I, Protocolo, O) \
  ELEM(D, QuantidadePallets, O) \
  ELEM(R, Recebedor, ON, Pessoa2) \
  ELEM(S, Rota, ON) \
  ELEM(S, Serie, ON) \
  ELEM(EN, SituacaoNFeSefaz, O, SituacaoNFeSefaz) \
  ELEM(S, SubRota, ON) \
  ELEM(R, TipoCarga, ON, TipoCargaEmbarcador2) \
  ELEM(S, TipoDeCarga, ON) \
  ELEM(S, TipoDocumento, ON) \
  ELEM(S, TipoOperacao, ON) \
  ELEM(EN, TipoOperacaoNotaFiscal, O, TipoOperacaoNotaFiscal) \
  ELEM(R, Tomador, ON, Pessoa2) \
  ELEM(R, Transportador, ON, Empresa3) \
  ELEM(S, Ultimos7DigitosNumeroPedido, ON) \
  ELEM(D, Valor, O) \
  ELEM(D, ValorCOFINS, O) \
  ELEM(D, ValorComponenteAdValorem, O) \
  ELEM(D, ValorComponenteAdicionalEntrega, O) \
  ELEM(D, ValorComponenteDescarga, O) \
  ELEM(D, ValorComponenteFreteCrossDocking, O) \
  ELEM(D, ValorComponentePedagio, O) \
  ELEM(D, ValorDesconto, O) \
  ELEM(D, ValorFrete, O) \
  ELEM(D, ValorFreteLiquido, O) \
  ELEM(D, ValorICMS, O) \
  ELEM(D, ValorIPI, O) \
  ELEM(D, ValorImpostoImportacao, O) \
  ELEM(D, ValorOutros, O) \
  ELEM(D, ValorPIS, O) \
  ELEM(D, ValorST, O) \
  ELEM(D, ValorSeguro, O) \
  ELEM(D, ValorTotalProdutos, O) \
  ELEM(R, Veiculo, ON, Veiculo4) \
  ELEM(AR, Volumes, ON, Volume2, Volume) \
  ELEM(D, VolumesTotal, O)

#define MC_CARGAS_Canhoto2(ELEM) \
  ELEM(S, ChaveAcesso, ON) \
  ELEM(S, DataEntregaNota, ON) \
  ELEM(S, DataEnvioCanhoto, ON) \
  ELEM(S, ImagemCanhotoBase64, ON) \
  ELEM(S, Latitude, ON) \
  ELEM(S, Longitude, ON) \
  ELEM(S, NomeImagemCanhoto, ON) \
  ELEM(S, Observacao, ON) \
  ELEM(I, Protocolo, O) \
  ELEM(EN, SituacaoCanhoto, O, SituacaoCanhoto) \
  ELEM(EN, SituacaoDigitalizacaoCanhoto, O, SituacaoDigitalizacaoCanhoto) \
  ELEM(EN, TipoCanhoto, O, TipoCanhoto)

#define MC_CARGAS_NotaFiscalContabilizacao2(ELEM) \
  ELEM(S, CFOPEntrada, ON) \
  ELEM(B, CalcularPisCofins, O) \
  ELEM(I, CodigoEmpresa, O) \
  ELEM(S, CodigoTransacaoRecebimento, ON) \
  ELEM(S, CodigoUnicoNF, ON) \
  ELEM(S, ContaTransacao, ON) \
  ELEM(S, DataContabilizacao, ON) \
  ELEM(S, DataOrdemVenda, ON) \
  ELEM(S, DataRecebimentoFisico, ON) \
  ELEM(S, Especie, ON) \
  ELEM(S, EstruturaVenda, ON) \
  ELEM(S, ItemFrete, ON) \
  ELEM(S, NomeEmpresa, ON) \
  ELEM(I, NumeroRecebimento, O) \
  ELEM(S, OrdemVenda, ON) \
  ELEM(B, ReversaoRecebimento, O) \
  ELEM(S, TransacaoRecebimento, ON) \
  ELEM(S, UC, ON)

#define MC_CARGAS_Volume2(ELEM) \
  ELEM(S, Especie, ON) \
  ELEM(S, MarcaVolume, ON) \
  ELEM(S, Numeracao, ON) \
  ELEM(S, NumeroLacre, ON) \
  ELEM(D, PesoBruto, O) \
  ELEM(D, PesoLiquido, O) \
  ELEM(I, Quantidade, O)

#define MC_CARGAS_Documentacao2(ELEM) \
  ELEM(S, CPFOperadorCarga, ON) \
  ELEM(B, CargaIMO, O) \
  ELEM(S, DataGeracao, ON) \
  ELEM(S, EmailOperadorCarga, ON) \
  ELEM(S, EmailOperadorTrakingDocumentacao, ON) \
  ELEM(S, NomeOperadorCarga, ON) \
  ELEM(R, PortoDestino, ON, Porto2) \
  ELEM(R, PortoOrigem, ON, Porto2) \
  ELEM(L, Protocolo, O) \
  ELEM(EN, SituacaoTrackingDocumentacao, O, SituacaoTrackingDocumentacao) \
  ELEM(EN, TipoIMO, O, TipoIMO) \
  ELEM(EN, TipoTrackingDocumentacao, O, TipoTrackingDocumentacao) \
  ELEM(R, Viagem, ON, Viagem2)

#define MC_CARGAS_Protocolos3(ELEM) \
  ELEM(L, Protocolo, O)

#define MC_CARGAS_EnvioCancelamentoCarga2(ELEM) \
  ELEM(AR, AverbacaoCTes, ON, EnvioCancelamentoAverbacaoCTe2, EnvioCancelamentoAverbacaoCTe) \
  ELEM(AR, CTes, ON, EnvioCancelamentoCTe2, EnvioCancelamentoCTe) \
  ELEM(B, CancelarDocumentosEmitidosNoEmbarcador, O) \
  ELEM(T, DataCancelamento, ON) \
  ELEM(B, DuplicarCarga, O) \
  ELEM(B, EnviouAverbacoesCTesParaCancelamento, O) \
  ELEM(R, Justificativa, ON, Justificativa2) \
  ELEM(R, JustificativaCancelamento, ON, JustificativaCancelamento2) \
  ELEM(B, LiberarPedidosParaMontagemCarga, O) \
  ELEM(S, MotivoCancelamento, ON) \
  ELEM(S, OperadorResponsavel, ON) \
  ELEM(I, ProtocoloCarga, O) \
  ELEM(EN, Situacao, O, SituacaoCancelamentoCarga) \
  ELEM(EN, SituacaoCargaNoCancelamento, O, SituacaoCarga) \
  ELEM(EN, Tipo, O, TipoCancelamentoCarga) \
  ELEM(S, Usuario, ON)

#define MC_CARGAS_EnvioCancelamentoCTe2(ELEM) \
  ELEM(S, Cancelado, ON) \
  ELEM(S, ChaveCTe, ON) \
  ELEM(T, DataAnulacao, ON) \
  ELEM(T, DataCancelamento, ON) \
  ELEM(T, DataRetornoSefaz, ON) \
  ELEM(S, MensagemRetornoSefaz, ON) \
  ELEM(S, ObservacaoCancelamento, ON) \
  ELEM(S, ProtocoloCancelamentoInutilizacao, ON) \
  ELEM(S, Status, ON)

#define MC_CARGAS_EnvioCancelamentoAverbacaoCTe2(ELEM) \
  ELEM(S, ChaveCTe, ON) \
  ELEM(I, CodigoIntegracao, O) \
  ELEM(S, CodigoRetorno, ON) \
  ELEM(T, DataRetorno, ON) \
  ELEM(S, MensagemRetorno, ON) \
  ELEM(S, Protocolo, ON) \
  ELEM(EN, Status, O, StatusAverbacaoCTe) \
  ELEM(EN, Tipo, O, TipoAverbacaoCTe)

#define MC_CARGAS_JustificativaCancelamento2(ELEM) \
  ELEM(I, Codigo, O) \
  ELEM(S, CodigoIntegradao, ON) \
  ELEM(S, Descricao, ON)

#define MC_CARGAS_CargaCancelamento3(ELEM) \
  ELEM(T, DataCancelamento, ON) \
  ELEM(S, MotivoCancelamento, ON) \
  ELEM(B, PossuiDocumentoCancelado, O) \
  ELEM(I, ProtocoloCancelamento, O) \
  ELEM(I, ProtocoloCarga, O)

#define MC_CARGAS_Agrupador2(ELEM) \
  ELEM(S, CodigoAgrupador, ON) \
  ELEM(S, DataPrevisaoInicioViagem, ON) \
  ELEM(AR, Pedidos, ON, PedidoAgrupamento2, PedidoAgrupamento) \
  ELEM(AR, Roteirizacao, ON, Roteirizacao2, Roteirizacao) \
  ELEM(S, TipoViagem, ON) \
  ELEM(R, Transportadora, ON, Empresa3) \
  ELEM(R, Veiculo, ON, Veiculo4)

#define MC_CARGAS_PedidoAgrupamento2(ELEM) \
  ELEM(S, DataCarregamento, ON) \
  ELEM(S, DataPrevisaoEntrega, ON) \
  ELEM(R, Expedidor, ON, Pessoa2) \
  ELEM(I, IDIntegracao, O) \
  ELEM(AR, NotasFiscal, ON, NotaFiscal5, NotaFiscal) \
  ELEM(S, NumeroCarga, ON) \
  ELEM(S, NumeroPedido, ON) \
  ELEM(B, PedidoDeEncaixe, O) \
  ELEM(R, Recebedor, ON, Pessoa2) \
  ELEM(B, Reentrega, O)

#define MC_CARGAS_Roteirizacao2(ELEM) \
  ELEM(S, DataInicioDescarregamento, ON) \
  ELEM(S, DataPrevisaoChegada, ON) \
  ELEM(R, Destinatario, ON, Pessoa2) \
  ELEM(S, IdEntrega, ON) \
  ELEM(S, JanelaDeRecebimento, ON) \
  ELEM(I, Sequencia, O) \
  ELEM(I, TempoDescarregamentoMinutos, O)

#define MC_CARGAS_Carga3(ELEM) \
  ELEM(S, NumeroCarga, ON) \
  ELEM(AR, Pedidos, ON, Pedido6, Pedido) \
  ELEM(I, Protocolo, O) \
  ELEM(S, Situacao, ON)

#define MC_CARGAS_Pedido6(ELEM) \
  ELEM(AR, CTe, ON, Documento2, Documento) \
  ELEM(AR, NFSe, ON, Documento2, Documento) \
  ELEM(S, NumeroPedidoEmbarcador, ON) \
  ELEM(I, Protocolo, O)

#define MC_CARGAS_Documento2(ELEM) \
  ELEM(S, ChaveCTe, ON) \
  ELEM(S, CodigoMensagem, ON) \
  ELEM(S, Mensagem, ON) \
  ELEM(S, Status, ON)

#define MC_CARGAS_Carregamento4(ELEM) \
  ELEM(S, DataHoraEncaixe, ON) \
  ELEM(R, Filial, ON, Filial4) \
  ELEM(R, ModeloVeicular, ON, ModeloVeicular2) \
  ELEM(R, Motorista, ON, Motorista6) \
  ELEM(AR, Pedidos, ON, Pedido8, Pedido) \
  ELEM(R, TipoCarga, ON, TipoCargaEmbarcador2) \
  ELEM(R, TipoOperacao, ON, TipoOperacao2) \
  ELEM(R, Transportador, ON, Empresa3) \
  ELEM(R, Veiculo, ON, Veiculo4)

#define MC_CARGAS_Pedido8(ELEM) \
  ELEM(I, CodigoIntegracao, O) \
  ELEM(I, IdLote, O) \
  ELEM(I, IdProposta, O) \
  ELEM(AR, Produtos, ON, Produto4, Produto)

#define MC_CARGAS_Produto4(ELEM) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(D, Peso, O) \
  ELEM(D, Quantidade, O)

#define MC_CARGAS_AtualizacaoStatusEtapa2(ELEM) \
  ELEM(S, Data, ON) \
  ELEM(S, Hora, ON) \
  ELEM(S, Status, ON)

#define MC_CARGAS_InformacoesAdicionais2(ELEM) \
  ELEM(S, GlobalStatus, ON)

#define MC_CARGAS_TipoDT2(ELEM) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(S, Descricao, ON)

#define MC_CARGAS_UnidadeNegocio2(ELEM) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(S, Descricao, ON)

#define MC_CARGAS_TipoPercurso2(ELEM) \
  ELEM(I, Codigo, O) \
  ELEM(S, Descricao, ON)

#define MC_CARGAS_FreteValor2(ELEM) \
  ELEM(AR, ComponentesAdicionais, ON, ComponenteAdicional2, ComponenteAdicional) \
  ELEM(D, FreteFilialEmissora, O) \
  ELEM(D, FreteProprio, O) \
  ELEM(R, ICMS, ON, ICMS2) \
  ELEM(R, ISS, ON, ISS2) \
  ELEM(D, ValorAReceberSemImpostoIncluso, O) \
  ELEM(D, ValorPrestacaoServico, O) \
  ELEM(D, ValorTotalAReceber, O)

#define MC_CARGAS_ComponenteAdicional2(ELEM) \
  ELEM(R, Componente, ON, Componente2) \
  ELEM(B, DescontarValorTotalAReceber, O) \
  ELEM(B, IncluirBaseCalculoICMS, O) \
  ELEM(D, ValorComponente, O)

#define MC_CARGAS_Componente2(ELEM) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(S, Descricao, ON) \
  ELEM(EN, TipoComponenteFrete, O, TipoComponenteFrete)

#define MC_CARGAS_FreteRota2(ELEM) \
  ELEM(S, Codigo, ON) \
  ELEM(S, DescricaoDestinos, ON) \
  ELEM(S, Destino, ON) \
  ELEM(S, ModeloVeicularCarga, ON) \
  ELEM(S, Origem, ON) \
  ELEM(S, Tabela, ON) \
  ELEM(S, TipoCarga, ON) \
  ELEM(D, ValorFrete, O) \
  ELEM(D, ValorFreteAPagar, O) \
  ELEM(D, ValorFreteLeilao, O) \
  ELEM(D, ValorFreteOperador, O) \
  ELEM(D, ValorFreteTabelaFrete, O) \
  ELEM(D, ValorPedagio, O) \
  ELEM(V, rotaSemFrete, ON) \
  ELEM(EN, situacao, O, SituacaoRetornoFreteRota) \
  ELEM(V, tabelas, ON)

#define MC_CARGAS_ICMS2(ELEM) \
  ELEM(D, Aliquota, O) \
  ELEM(S, CST, ON) \
  ELEM(B, ExibirNaDacte, O) \
  ELEM(B, IncluirICMSBC, O) \
  ELEM(S, ObservacaoCTe, ON) \
  ELEM(D, PercentualInclusaoBC, O) \
  ELEM(D, PercentualReducaoBC, O) \
  ELEM(B, SimplesNacional, O) \
  ELEM(D, ValorBaseCalculoICMS, O) \
  ELEM(D, ValorCreditoPresumido, O) \
  ELEM(D, ValorICMS, O) \
  ELEM(D, ValorTotalTributos, O)

#define MC_CARGAS_ISS2(ELEM) \
  ELEM(D, Aliquota, O) \
  ELEM(B, IncluirISSBaseCalculo, O) \
  ELEM(D, PercentualRetencao, O) \
  ELEM(D, ValorBaseCalculoISS, O) \
  ELEM(D, ValorISS, O) \
  ELEM(D, ValorRetencaoISS, O)

#define MC_CARGAS_ContaContabil2(ELEM) \
  ELEM(S, CodigoIntegracao, ON)

#define MC_CARGAS_CentroResultado4(ELEM) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(D, Valor, O)

#define MC_CARGAS_Observacao4(ELEM) \
  ELEM(S, Descricao, ON) \
  ELEM(S, Identificador, ON)

#define MC_CARGAS_PerfilAcesso2(ELEM) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(S, Descricao, ON) \
  ELEM(S, HorarioFinalAcesso, ON) \
  ELEM(S, HorarioInicioAcesso, ON) \
  ELEM(I, Protocolo, O) \
  ELEM(S, Situacao, ON)

#define MC_CARGAS_DocumentoTransporte2(ELEM) \
  ELEM(S, DataCriacaoCarga, ON) \
  ELEM(S, DataInicioCarregamento, ON) \
  ELEM(S, DataTerminoCarregamento, ON) \
  ELEM(B, DocumentoGlobalizado, O) \
  ELEM(S, ExternalID1, ON) \
  ELEM(S, ExternalID2, ON) \
  ELEM(R, Filial, ON, Filial3) \
  ELEM(R, InformacoesAdicionais, ON, InformacoesAdicionais2) \
  ELEM(AS, Lacres, ON, string) \
  ELEM(AR, Motoristas, ON, Motorista4, Motorista) \
  ELEM(S, NumeroCarga, ON) \
  ELEM(AR, Pedido, ON, Pedido5, Pedido) \
  ELEM(R, TipoCargaEmbarcador, ON, TipoCargaEmbarcador2) \
  ELEM(R, TipoDT, ON, TipoDT2) \
  ELEM(R, TipoOperacao, ON, TipoOperacao2) \
  ELEM(R, TransportadoraEmitente, ON, Empresa3) \
  ELEM(R, UnidadeNegocio, ON, UnidadeNegocio2) \
  ELEM(R, Veiculo, ON, Veiculo3)

#define MC_CARGAS_Veiculo3(ELEM) \
  ELEM(S, Placa, ON) \
  ELEM(AR, Reboques, ON, Veiculo3, Veiculo)

#define MC_CARGAS_Motorista4(ELEM) \
  ELEM(S, CPF, ON) \
  ELEM(S, Nome, ON)

#define MC_CARGAS_Pedido5(ELEM) \
  ELEM(S, ProtocoloPedido, ON) \
  ELEM(AR, Stage, ON, Stage2, Stage) \
  ELEM(R, TipoPercurso, ON, TipoPercurso2)

#define MC_CARGAS_Stage2(ELEM) \
  ELEM(S, Agrupamento, ON) \
  ELEM(R, CanalEntrega, ON, CanalEntrega2) \
  ELEM(R, CanalVenda, ON, CanalVenda2) \
  ELEM(D, Distancia, O) \
  ELEM(R, Expedidor, ON, Cliente2) \
  ELEM(R, ModeloVeicular, ON, ModeloVeicular2) \
  ELEM(B, NaoPossuiValePedagio, O) \
  ELEM(S, NumeroStage, ON) \
  ELEM(I, NumeroVeiculo, O) \
  ELEM(I, OrdemEntrega, O) \
  ELEM(R, Recebedor, ON, Cliente2) \
  ELEM(B, RelevanciaCusto, O) \
  ELEM(EN, TipoModal, O, TipoModal) \
  ELEM(EN, TipoPercurso, O, Vazio)

#define MC_CARGAS_CTe4(ELEM) \
  ELEM(B, Afretamento, O) \
  ELEM(D, AliquotaCofins, O) \
  ELEM(D, AliquotaISS, O) \
  ELEM(D, AliquotaIcmsDestinatario, O) \
  ELEM(D, AliquotaIcmsPobreza, O) \
  ELEM(D, AliquotaIcmsRemetente, O) \
  ELEM(D, AliquotaPis, O) \
  ELEM(I, CFOP, O) \
  ELEM(B, CTeFaturadoExclusivamente, O) \
  ELEM(R, CentroResultado, ON, CentroResultado4) \
  ELEM(R, CentroResultadoDestinatario, ON, CentroResultado4) \
  ELEM(R, CentroResultadoEscrituracao, ON, CentroResultado4) \
  ELEM(S, Chave, ON) \
  ELEM(S, ChaveCTeVinculado, ON) \
  ELEM(AR, Containeres, ON, Container2, Container) \
  ELEM(AR, ContasContabeis, ON, ContaContabil2, ContaContabil) \
  ELEM(S, DataAnulacao, ON) \
  ELEM(S, DataAutorizacao, ON) \
  ELEM(S, DataCancelamento, ON) \
  ELEM(S, DataColeta, ON) \
  ELEM(S, DataETA, ON) \
  ELEM(S, DataEmbarque, ON) \
  ELEM(S, DataEmissao, ON) \
  ELEM(S, DataEmissaoBoleto, ON) \
  ELEM(S, DataEmissaoFatura, ON) \
  ELEM(S, DataEmissaoMDFeVinculado, ON) \
  ELEM(S, DataEntrega, ON) \
  ELEM(S, DataPreviaVencimento, ON) \
  ELEM(S, DataPrevisaoEntrega, ON) \
  ELEM(R, Destinatario, ON, Pessoa2) \
  ELEM(B, DocumentoGlobalizado, O) \
  ELEM(AR, Documentos, ON, DocumentosCTe2, DocumentosCTe) \
  ELEM(AR, DocumentosAnterior, ON, CTeAnterior2, CTeAnterior) \
  ELEM(R, Expedidor, ON, Pessoa2) \
  ELEM(B, FlagDebitoIcms, O) \
  ELEM(B, FlagDebitoPisCofins, O) \
  ELEM(B, FlagIsendoContribuicoes, O) \
  ELEM(B, FlagIsentoIcms, O) \
  ELEM(B, FlagIsentoPisCofins, O) \
  ELEM(B, InticativoRetencaoIss, O) \
  ELEM(S, ItemServico, ON) \
  ELEM(R, LocalidadeFimPrestacao, ON, Localidade2) \
  ELEM(R, LocalidadeInicioPrestacao, ON, Localidade2) \
  ELEM(B, Lotacao, O) \
  ELEM(S, MensagemRetornoSefaz, ON) \
  ELEM(S, Modelo, ON) \
  ELEM(S, MotivoCancelamento, ON) \
  ELEM(AR, Motoristas, ON, Motorista6, Motorista) \
  ELEM(S, MunicipioColeta, ON) \
  ELEM(S, MunicipioEntrega, ON) \
  ELEM(S, MunicipioRemetente, ON) \
  ELEM(S, NaturezaOperacao, ON) \
  ELEM(S, NaturezaServico, ON) \
  ELEM(I, Numero, O) \
  ELEM(S, NumeroBoleto, ON) \
  ELEM(S, NumeroCEFEEDER, ON) \
  ELEM(S, NumeroCEMercante, ON) \
  ELEM(S, NumeroCTeAnulacao, ON) \
  ELEM(S, NumeroCTeComplementar, ON) \
  ELEM(S, NumeroCTeDuplicado, ON) \
  ELEM(S, NumeroCTeOriginal, ON) \
  ELEM(S, NumeroCTeSubstituto, ON) \
  ELEM(S, NumeroCarga, ON) \
  ELEM(S, NumeroControle, ON) \
  ELEM(S, NumeroControleCTeAnulacao, ON) \
  ELEM(S, NumeroControleCTeComplementar, ON) \
  ELEM(S, NumeroControleCTeDuplicado, ON) \
  ELEM(S, NumeroControleCTeOriginal, ON) \
  ELEM(S, NumeroControleCTeSubstituto, ON) \
  ELEM(S, NumeroMDFeVinculado, ON) \
  ELEM(S, NumeroManifesto, ON) \
  ELEM(S, NumeroManifestoFEEDER, ON) \
  ELEM(S, NumeroManifestoTransbordo, ON) \
  ELEM(S, NumeroNFSePrefeitura, ON) \
  ELEM(S, NumeroProtocoloANTAQ, ON) \
  ELEM(I, NumeroTitulo, O) \
  ELEM(AR, ObservacoesContribuinte, ON, Observacao4, Observacao) \
  ELEM(B, OcorreuSinistroAvaria, O) \
  ELEM(S, PDF, ON) \
  ELEM(S, PDFBoleto, ON) \
  ELEM(D, PercentualIcmsDestinatario, O) \
  ELEM(D, PercentualIcmsRemetente, O) \
  ELEM(D, Peso, O) \
  ELEM(D, PesoCubado, O) \
  ELEM(D, PesoFaturado, O) \
  ELEM(B, PossuiCTeComplementar, O) \
  ELEM(S, PrazoPgtoCliente, ON) \
  ELEM(S, PrazoPgtoSacado, ON) \
  ELEM(S, ProdutoPredominante, ON) \
  ELEM(I, Protocolo, O) \
  ELEM(S, ProtocoloAutorizacao, ON) \
  ELEM(S, ProtocoloCancelamentoInutilizacao, ON) \
  ELEM(I, ProtocoloCarga, O) \
  ELEM(AI, ProtocolosDePedidos, ON, int) \
  ELEM(R, Recebedor, ON, Pessoa2) \
  ELEM(R, Remetente, ON, Pessoa2) \
  ELEM(S, SFCSacado, ON) \
  ELEM(I, Serie, O) \
  ELEM(EN, SituacaoCTeSefaz, O, SituacaoCTeSefaz) \
  ELEM(EN, StatusMDFeVinculado, O, StatusMDFe) \
  ELEM(EN, TipoCTE, O, TipoCTE) \
  ELEM(S, TipoDocumentoFiscal, ON) \
  ELEM(S, TipoIcms, ON) \
  ELEM(EN, TipoModal, O, TipoModal) \
  ELEM(R, TipoOperacao, ON, TipoOperacao2) \
  ELEM(EN, TipoServico, O, TipoServico) \
  ELEM(EN, TipoTomador, O, TipoTomador) \
  ELEM(R, Tomador, ON, Pessoa2) \
  ELEM(R, TransportadoraEmitente, ON, Empresa3) \
  ELEM(D, ValorBaseIcms, O) \
  ELEM(D, ValorBaseIcmsDestinatario, O) \
  ELEM(D, ValorBaseIcmsPobreza, O) \
  ELEM(D, ValorBaseIcmsRemetente, O) \
  ELEM(R, ValorFrete, ON, FreteValor2) \
  ELEM(D, ValorIcmsDestinatario, O) \
  ELEM(D, ValorIcmsPobreza, O) \
  ELEM(D, ValorIcmsReduzido, O) \
  ELEM(D, ValorIcmsRemetente, O) \
  ELEM(D, ValorIss, O) \
  ELEM(D, ValorReducao, O) \
  ELEM(D, ValorTaxaFeeder, O) \
  ELEM(D, ValorTotalMercadoria, O) \
  ELEM(R, Veiculo, ON, Veiculo4) \
  ELEM(S, VersaoCTE, ON) \
  ELEM(S, XML, ON) \
  ELEM(S, XMLAutorizacao, ON) \
  ELEM(S, XMLCancelamento, ON)

#define MC_CARGAS_DocumentosCTe2(ELEM) \
  ELEM(S, ChaveNFe, ON) \
  ELEM(S, CodigoProduto, ON) \
  ELEM(S, Descricao, ON) \
  ELEM(S, NCMPredominante, ON) \
  ELEM(S, Numero, ON) \
  ELEM(S, NumeroCanhoto, ON) \
  ELEM(S, NumeroControleCliente, ON) \
  ELEM(S, NumeroReferenciaEDI, ON) \
  ELEM(S, PINSuframa, ON) \
  ELEM(S, Serie, ON) \
  ELEM(S, XML, ON)

#define MC_CARGAS_CTeAnterior2(ELEM) \
  ELEM(S, CNPJCPF, ON) \
  ELEM(S, ChaveCTe, ON) \
  ELEM(S, DataHoraEmissao, ON) \
  ELEM(S, IERG, ON) \
  ELEM(AR, Notas, ON, CTeAnteriorNota2, CTeAnteriorNota) \
  ELEM(I, Numero, O) \
  ELEM(D, PesoTotal, O) \
  ELEM(S, Serie, ON) \
  ELEM(S, TipoDocumento, ON) \
  ELEM(D, ValorMercadoria, O) \
  ELEM(D, ValorTotal, O)

#define MC_CARGAS_CTeAnteriorNota2(ELEM) \
  ELEM(S, ChaveNFe, ON) \
  ELEM(S, CodigoProduto, ON) \
  ELEM(S, NCMPredominante, ON) \
  ELEM(S, Numero, ON) \
  ELEM(S, PINSuframa, ON) \
  ELEM(S, ReferenciaEDI, ON) \
  ELEM(S, Serie, ON)

#define MC_CARGAS_CTe3(ELEM) \
  ELEM(I, CFOP, O) \
  ELEM(R, CTeAnulacao, ON, CTeAnulacao2) \
  ELEM(R, CTeComplementar, ON, CTeComplementar2) \
  ELEM(R, CTeSubstituicao, ON, CTeSubstituicao2) \
  ELEM(S, Chave, ON) \
  ELEM(S, ChaveCTEReferenciado, ON) \
  ELEM(S, ChaveCTeComplementado, ON) \
  ELEM(I, Codigo, O) \
  ELEM(I, CodigoDuplicado, O) \
  ELEM(AR, Containers, ON, ModalAquaviarioContainer2, ModalAquaviarioContainer) \
  ELEM(T, DataCancelamento, ON) \
  ELEM(T, DataEmissao, O) \
  ELEM(R, Destinatario, ON, Pessoa2) \
  ELEM(S, DetalhesRetira, ON) \
  ELEM(AR, DocumentosAnteriores, ON, DocumentoAnterior2, DocumentoAnterior) \
  ELEM(AR, DocumentosAnterioresDePapel, ON, DocumentoAnteriorPapel2, DocumentoAnteriorPapel) \
  ELEM(R, Duplicata, ON, Duplicata2) \
  ELEM(R, Emitente, ON, Empresa3) \
  ELEM(R, Expedidor, ON, Pessoa2) \
  ELEM(EN, IndicadorGlobalizado, O, OpcaoSimNao) \
  ELEM(EN, IndicadorIETomador, ON, IndicadorIE) \
  ELEM(S, InformacaoAdicionalContribuinte, ON) \
  ELEM(S, InformacaoAdicionalFisco, ON) \
  ELEM(R, InformacaoCarga, ON, InformacaoCarga2) \
  ELEM(R, InformacaoModal, ON, InformacaoModal2) \
  ELEM(R, LocalidadeFimPrestacao, ON, Localidade2) \
  ELEM(R, LocalidadeInicioPrestacao, ON, Localidade2) \
  ELEM(S, MensagemRetornoSefaz, ON) \
  ELEM(R, ModalAereo, ON, ModalAereo2) \
  ELEM(R, ModalAquaviario, ON, ModalAquaviario2) \
  ELEM(R, ModalDutoviario, ON, ModalDutoviario2) \
  ELEM(R, ModalFerroviario, ON, ModalFerroviario2) \
  ELEM(R, ModalMultimodal, ON, ModalMultimodal2) \
  ELEM(R, ModalRodoviario, ON, ModalRodoviario2) \
  ELEM(AR, NFEs, ON, NFe2, NFe) \
  ELEM(S, NaturezaOP, ON) \
  ELEM(AR, NotasFiscais, ON, NotaFiscal6, NotaFiscal) \
  ELEM(I, Numero, O) \
  ELEM(S, NumeroPedido, ON) \
  ELEM(S, NumeroRomaneio, ON) \
  ELEM(S, NumeroViagem, ON) \
  ELEM(AR, ObservacoesContribuinte, ON, Observacao3, Observacao) \
  ELEM(AR, ObservacoesFisco, ON, Observacao3, Observacao) \
  ELEM(R, ObservacoesGeral, ON, Observacao3) \
  ELEM(AR, OutrosDocumentos, ON, OutroDocumento2, OutroDocumento) \
  ELEM(D, PesoTotal, O) \
  ELEM(AR, ProdutosPerigosos, ON, ProdutoPerigoso2, ProdutoPerigoso) \
  ELEM(S, Protocolo, ON) \
  ELEM(S, ProtocoloCancelamentoInutilizacao, ON) \
  ELEM(AR, QuantidadesCarga, ON, QuantidadeCarga2, QuantidadeCarga) \
  ELEM(R, Recebedor, ON, Pessoa2) \
  ELEM(R, Remetente, ON, Pessoa2) \
  ELEM(B, Retira, O) \
  ELEM(AR, Seguros, ON, Seguro2, Seguro) \
  ELEM(S, Serie, ON) \
  ELEM(EN, SituacaoCTeSefaz, O, SituacaoCTeSefaz) \
  ELEM(EN, TipoAmbiente, O, TipoAmbiente) \
  ELEM(EN, TipoCTE, O, TipoCTE) \
  ELEM(EN, TipoImpressao, O, TipoImpressao) \
  ELEM(EN, TipoModal, O, TipoModal) \
  ELEM(EN, TipoPagamento, O, TipoPagamento) \
  ELEM(EN, TipoServico, O, TipoServico) \
  ELEM(EN, TipoTomador, O, TipoTomador) \
  ELEM(R, Tomador, ON, Pessoa2) \
  ELEM(R, ValorFrete, ON, FreteValor2) \
  ELEM(S, Versao, ON) \
  ELEM(S, Xml, ON)

#define MC_CARGAS_CTeAnulacao2(ELEM) \
  ELEM(S, ChaveCTeAnulado, ON) \
  ELEM(T, DataAnulacao, O)

#define MC_CARGAS_CTeComplementar2(ELEM) \
  ELEM(S, ChaveCTeComplementado, ON)

#define MC_CARGAS_CTeSubstituicao2(ELEM) \
  ELEM(S, Chave, ON) \
  ELEM(S, ChaveCTeSubstituido, ON) \
  ELEM(EN, ContribuinteICMS, O, OpcaoSimNao) \
  ELEM(T, DataEmissao, O) \
  ELEM(F, Emitente, O) \
  ELEM(I, ModeloDocumentoFiscal, O) \
  ELEM(S, Numero, ON) \
  ELEM(S, Serie, ON) \
  ELEM(S, Subserie, ON) \
  ELEM(EN, Tipo, O, TipoDocumentoAnulacao) \
  ELEM(D, Valor, O)

#define MC_CARGAS_ModalAquaviarioContainer2(ELEM) \
  ELEM(I, Container, O) \
  ELEM(AR, Documentos, ON, ModalAquaviarioContainerDocumento2, ModalAquaviarioContainerDocumento) \
  ELEM(S, Lacre1, ON) \
  ELEM(S, Lacre2, ON) \
  ELEM(S, Lacre3, ON) \
  ELEM(S, NumeroContainer, ON)

#define MC_CARGAS_ModalAquaviarioContainerDocumento2(ELEM) \
  ELEM(S, Chave, ON) \
  ELEM(S, Numero, ON) \
  ELEM(S, Serie, ON) \
  ELEM(EN, TipoDocumento, O, TipoDocumentoCTe) \
  ELEM(D, UnidadeMedidaRateada, O)

#define MC_CARGAS_DocumentoAnterior2(ELEM) \
  ELEM(S, ChaveAcesso, ON) \
  ELEM(R, Emitente, ON, Pessoa2)

#define MC_CARGAS_DocumentoAnteriorPapel2(ELEM) \
  ELEM(T, DataEmissao, O) \
  ELEM(R, Emitente, ON, Pessoa2) \
  ELEM(S, Numero, ON) \
  ELEM(S, Serie, ON) \
  ELEM(S, TipoDocumentoTransportaAnteriorPapel, ON)

#define MC_CARGAS_Duplicata2(ELEM) \
  ELEM(T, DataDuplicata, O) \
  ELEM(I, Parcela, O) \
  ELEM(D, ValorDuplicata, O)

#define MC_CARGAS_InformacaoCarga2(ELEM) \
  ELEM(S, CaracteristicaServico, ON) \
  ELEM(S, CaracteristicaTransporte, ON) \
  ELEM(S, Container, ON) \
  ELEM(T, DataEntregaContainer, O) \
  ELEM(S, NumeroLacreContainer, ON) \
  ELEM(S, OutrasCaracteristicas, ON) \
  ELEM(S, ProdutoPredominante, ON) \
  ELEM(D, ValorCargaAverbacao, O) \
  ELEM(D, ValorTotalCarga, O)

#define MC_CARGAS_InformacaoModal2(ELEM) \
  ELEM(S, CodigoDocumentacaoPortoDestino, ON) \
  ELEM(S, CodigoDocumentacaoPortoOrigem, ON) \
  ELEM(S, CodigoDocumentacaoPortoPassagemCinco, ON) \
  ELEM(S, CodigoDocumentacaoPortoPassagemDois, ON) \
  ELEM(S, CodigoDocumentacaoPortoPassagemQuatro, ON) \
  ELEM(S, CodigoDocumentacaoPortoPassagemTres, ON) \
  ELEM(S, CodigoDocumentacaoPortoPassagemUm, ON) \
  ELEM(S, CodigoDocumentacaoTerminalDestino, ON) \
  ELEM(S, CodigoDocumentacaoTerminalOrigem, ON) \
  ELEM(S, DescricaoCarrier, ON) \
  ELEM(S, DescricaoViagem, ON) \
  ELEM(S, NumeroBooking, ON) \
  ELEM(S, NumeroControle, ON) \
  ELEM(B, OcorreuSinistroAvaria, O) \
  ELEM(I, PortoDestino, O) \
  ELEM(I, PortoOrigem, O) \
  ELEM(I, PortoPassagemCinco, O) \
  ELEM(I, PortoPassagemDois, O) \
  ELEM(I, PortoPassagemQuatro, O) \
  ELEM(I, PortoPassagemTres, O) \
  ELEM(I, PortoPassagemUm, O) \
  ELEM(I, TerminalDestino, O) \
  ELEM(I, TerminalOrigem, O) \
  ELEM(EN, TipoPropostaFeeder, O, TipoPropostaFeeder) \
  ELEM(I, Viagem, O)

#define MC_CARGAS_ModalAereo2(ELEM) \
  ELEM(S, ClasseTarifa, ON) \
  ELEM(S, CodigoTarifa, ON) \
  ELEM(T, DataPrevistaEntrega, O) \
  ELEM(S, Dimensao, ON) \
  ELEM(AR, Manuseios, ON, ModalAereoManuseio2, ModalAereoManuseio) \
  ELEM(L, NumeroMinuta, ON) \
  ELEM(L, NumeroOperacionalConhecimentoAereo, ON) \
  ELEM(D, ValorTarifa, ON)

#define MC_CARGAS_ModalAereoManuseio2(ELEM) \
  ELEM(EN, InformacaoManuseio, O, InformacaoManuseio)

#define MC_CARGAS_ModalAquaviario2(ELEM) \
  ELEM(AR, Balsas, ON, ModalAquaviarioBalsa2, ModalAquaviarioBalsa) \
  ELEM(S, Direcao, ON) \
  ELEM(I, Navio, O) \
  ELEM(S, NumeroViagem, ON) \
  ELEM(D, ValorAdicionalAfrmm, ON) \
  ELEM(D, ValorPrestacaoAfrmm, ON)

#define MC_CARGAS_ModalAquaviarioBalsa2(ELEM) \
  ELEM(S, Balsa, ON)

#define MC_CARGAS_ModalDutoviario2(ELEM) \
  ELEM(T, DataFimPrestacaoServico, ON) \
  ELEM(T, DataInicioPrestacaoServico, ON) \
  ELEM(D, ValorTarifa, ON)

#define MC_CARGAS_ModalFerroviario2(ELEM) \
  ELEM(S, ChaveCTeFerroviaOrigem, ON) \
  ELEM(EN, FerroviaEmitente, ON, FerroviaResponsavel) \
  ELEM(AR, Ferrovias, ON, ModalFerroviarioFerrovia2, ModalFerroviarioFerrovia) \
  ELEM(S, NumeroFluxoFerroviario, ON) \
  ELEM(EN, ResponsavelFaturamento, ON, FerroviaResponsavel) \
  ELEM(EN, TipoTrafego, O, TipoTrafego) \
  ELEM(D, ValorFrete, O)

#define MC_CARGAS_ModalFerroviarioFerrovia2(ELEM) \
  ELEM(F, Ferrovia, O)

#define MC_CARGAS_ModalMultimodal2(ELEM) \
  ELEM(AR, Containers, ON, ModalMultimodalContainer2, ModalMultimodalContainer) \
  ELEM(EN, IndicadorNegociavel, ON, OpcaoSimNao) \
  ELEM(S, NumeroCOTM, ON)

#define MC_CARGAS_ModalMultimodalContainer2(ELEM) \
  ELEM(I, Container, O) \
  ELEM(AR, Documentos, ON, ModalMultimodalContainerDocumento2, ModalMultimodalContainerDocumento) \
  ELEM(S, Lacre1, ON) \
  ELEM(S, Lacre2, ON) \
  ELEM(S, Lacre3, ON)

#define MC_CARGAS_ModalMultimodalContainerDocumento2(ELEM) \
  ELEM(S, Chave, ON) \
  ELEM(S, Numero, ON) \
  ELEM(S, Serie, ON) \
  ELEM(EN, TipoDocumento, O, TipoDocumentoCTe) \
  ELEM(D, UnidadeMedidaRateada, O)

#define MC_CARGAS_ModalRodoviario2(ELEM) \
  ELEM(S, CIOT, ON) \
  ELEM(S, DataEntrega, ON) \
  ELEM(B, Lotacao, O) \
  ELEM(AR, Motoristas, ON, Motorista5, Motorista) \
  ELEM(S, RNTRC, ON) \
  ELEM(AR, Veiculos, ON, Veiculo4, Veiculo)

#define MC_CARGAS_NFe2(ELEM) \
  ELEM(S, CFOP, ON) \
  ELEM(S, Chave, ON) \
  ELEM(T, DataEmissao, O) \
  ELEM(S, NCMPredominante, ON) \
  ELEM(I, Numero, O) \
  ELEM(S, NumeroControleCliente, ON) \
  ELEM(S, NumeroPedido, ON) \
  ELEM(S, NumeroReferenciaEDI, ON) \
  ELEM(S, NumeroRomaneio, ON) \
  ELEM(S, PINSuframa, ON) \
  ELEM(D, Peso, O) \
  ELEM(D, PesoCubado, O) \
  ELEM(S, Protocolo, ON) \
  ELEM(R, Transportador, ON, Empresa3) \
  ELEM(D, Valor, O) \
  ELEM(D, Volumes, O)

#define MC_CARGAS_NotaFiscal6(ELEM) \
  ELEM(D, BaseCalculoICMS, O) \
  ELEM(D, BaseCalculoICMSST, O) \
  ELEM(S, CFOP, ON) \
  ELEM(T, DataEmissao, O) \
  ELEM(EN, ModeloNotaFiscal, O, ModeloNotaFiscal) \
  ELEM(S, NCMPredominante, ON) \
  ELEM(S, Numero, ON) \
  ELEM(S, NumeroControleCliente, ON) \
  ELEM(S, NumeroReferenciaEDI, ON) \
  ELEM(S, PIN, ON) \
  ELEM(S, PINSuframa, ON) \
  ELEM(D, Peso, O) \
  ELEM(S, Serie, ON) \
  ELEM(D, Valor, O) \
  ELEM(D, ValorICMS, O) \
  ELEM(D, ValorICMSST, O) \
  ELEM(D, ValorProdutos, O)

#define MC_CARGAS_Observacao3(ELEM) \
  ELEM(S, Campo, ON) \
  ELEM(S, Texto, ON)

#define MC_CARGAS_OutroDocumento2(ELEM) \
  ELEM(S, CFOP, ON) \
  ELEM(T, DataEmissao, O) \
  ELEM(S, Descricao, ON) \
  ELEM(S, NCMPredominante, ON) \
  ELEM(S, Numero, ON) \
  ELEM(S, NumeroControleCliente, ON) \
  ELEM(S, NumeroReferenciaEDI, ON) \
  ELEM(S, PINSuframa, ON) \
  ELEM(D, Peso, O) \
  ELEM(EN, Tipo, O, TipoOutroDocumento) \
  ELEM(D, Valor, O)

#define MC_CARGAS_ProdutoPerigoso2(ELEM) \
  ELEM(S, ClasseRisco, ON) \
  ELEM(S, Grupo, ON) \
  ELEM(S, NomeApropriado, ON) \
  ELEM(I, NumeroONU, O) \
  ELEM(S, PontoFulgor, ON) \
  ELEM(S, Quantidade, ON) \
  ELEM(D, QuantidadeTotal, ON) \
  ELEM(EN, UnidadeDeMedida, ON, UnidadeDeMedidaCTeAereo) \
  ELEM(S, Volumes, ON)

#define MC_CARGAS_QuantidadeCarga2(ELEM) \
  ELEM(S, Medida, ON) \
  ELEM(D, Quantidade, O) \
  ELEM(EN, Unidade, O, UnidadeMedida2) \
  ELEM(R, UnidadeMedida, ON, UnidadeMedida3)

#define MC_CARGAS_UnidadeMedida3(ELEM) \
  ELEM(I, Codigo, O) \
  ELEM(S, Descricao, ON)

#define MC_CARGAS_Seguro2(ELEM) \
  ELEM(S, Apolice, ON) \
  ELEM(S, Averbacao, ON) \
  ELEM(S, CNPJSeguradora, ON) \
  ELEM(EN, ResponsavelSeguro, O, TipoSeguro) \
  ELEM(S, Seguradora, ON) \
  ELEM(D, Valor, O)

#define MC_CARGAS_Funcionario2(ELEM) \
  ELEM(S, CNPJ, ON) \
  ELEM(S, CPF, ON) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(S, Email, ON) \
  ELEM(S, Login, ON) \
  ELEM(S, Nome, ON) \
  ELEM(R, PerfilAcesso, ON, PerfilAcesso2) \
  ELEM(S, RG, ON) \
  ELEM(S, Telefone, ON) \
  ELEM(EN, TipoComercial, O, TipoComercial)

#define MC_CARGAS_Carregamento3(ELEM) \
  ELEM(AR, BlocosPedidosCarregamento, ON, BlocosPedidosCarregamento2, BlocosPedidosCarregamento) \
  ELEM(S, CodigoIntegracaoFilial, ON) \
  ELEM(S, CodigoIntegracaoTipoCarga, ON) \
  ELEM(S, CodigoIntegracaoTipoOperacao, ON) \
  ELEM(S, CodigoModeloVeicular, ON) \
  ELEM(R, Motorista, ON, Motorista6) \
  ELEM(S, NumeroCarregamento, ON) \
  ELEM(S, Observacao, ON) \
  ELEM(I, ProtocoloCarregamento, O) \
  ELEM(I, ProtocoloIntegracaoCarga, O) \
  ELEM(S, ProtocoloPreCarga, ON) \
  ELEM(AI, ProtocolosPedidos, ON, int) \
  ELEM(R, Reboque1, ON, Veiculo4) \
  ELEM(R, Veiculo, ON, Veiculo4)

#define MC_CARGAS_CarregamentoPreCarga2(ELEM) \
  ELEM(AR, Motoristas, ON, Motorista6, Motorista) \
  ELEM(S, NumeroPreCarga, ON) \
  ELEM(R, Transportador, ON, Empresa3) \
  ELEM(R, Veiculo, ON, Veiculo4)

#define MC_CARGAS_BlocoCarregamento4(ELEM) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(S, Descricao, ON)

#define MC_CARGAS_AgrupamentoCarga2(ELEM) \
  ELEM(I, ProtocoloCargaAgrupadora, O) \
  ELEM(AI, ProtocoloCargasAgrupadas, ON, int)

#define MC_CARGAS_EDINotfis2(ELEM) \
  ELEM(S, DataCriacaoEDI, ON) \
  ELEM(S, EDI, ON) \
  ELEM(I, ProtocoloCarga, O)

#define MC_CARGAS_Doca2(ELEM) \
  ELEM(S, CodigoIntegracao, ON)

#define MC_CARGAS_PropostaComercial2(ELEM) \
  ELEM(I, CodigoIntegracao, O) \
  ELEM(S, Descricao, ON)

#define MC_CARGAS_CargaPedidoProduto2(ELEM) \
  ELEM(S, NumeroLotePedidoProdutoLote, ON) \
  ELEM(D, PesoTotalEmbalagem, O) \
  ELEM(D, PesoUnitario, O) \
  ELEM(S, Produto, ON) \
  ELEM(D, Quantidade, O) \
  ELEM(D, QuantidadePlanejada, O) \
  ELEM(D, Valor, O) \
  ELEM(D, ValorUnitario, O)

#define MC_CARGAS_FreteNegociado2(ELEM) \
  ELEM(AR, Aprovadores, ON, FreteNegociadoAprovador2, FreteNegociadoAprovador) \
  ELEM(S, CPFOperador, ON) \
  ELEM(S, NomeOperador, ON)

#define MC_CARGAS_FreteNegociadoAprovador2(ELEM) \
  ELEM(S, CPF, ON) \
  ELEM(S, Nome, ON)

#define MC_CARGAS_Averbacao2(ELEM) \
  ELEM(S, CNPJResponsavel, ON) \
  ELEM(S, CNPJSeguradora, ON) \
  ELEM(S, NomeSeguradora, ON) \
  ELEM(S, NumeroApolice, ON) \
  ELEM(S, NumeroAverbacao, ON)

#define MC_CARGAS_Distribuicao2(ELEM) \
  ELEM(R, TipoOperacao, ON, TipoOperacao2) \
  ELEM(R, TransportadorDistribuidor, ON, Empresa3) \
  ELEM(R, Veiculo, ON, Veiculo4)

#define MC_CARGAS_CentroCusto2(ELEM) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(S, Descricao, ON)

#define MC_CARGAS_EmpresaResponsavel2(ELEM) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(S, Descricao, ON)

#define MC_CARGAS_FaixaTemperatura2(ELEM) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(S, Descricao, ON)

#define MC_CARGAS_TipoDetalhe2(ELEM) \
  ELEM(S, CodigoIntegracao, ON) \
  ELEM(S, Descricao, ON)

#define MC_CARGAS_Protocolos4(ELEM) \
  ELEM(R, Destinatario, ON, Pessoa2) \
  ELEM(S, ParametroIdentificacaoCliente, ON) \
  ELEM(S, RastreamentoPedido, ON) \
  ELEM(R, Remetente, ON, Pessoa2) \
  ELEM(I, protocoloIntegracaoCarga, O) \
  ELEM(I, protocoloIntegracaoPedido, O)

#define MC_CARGAS_CargaSituacao2(ELEM) \
  ELEM(S, Mensagem, ON) \
  ELEM(S, NumeroCarga, ON) \
  ELEM(I, ProtocoloCarga, O) \
  ELEM(EN, SituacaoCarga, O, SituacaoCarga)

#define MC_CARGAS_CargaCancelamento4(ELEM) \
  ELEM(S, DataCancelamento, ON) \
  ELEM(S, MotivoCancelamento, ON) \
  ELEM(S, MotivoRejeicaoCancelamento, ON) \
  ELEM(EN, SituacaoCancelamento, O, RetornoSolicitacaoCancelamento) \
  ELEM(S, UsuarioERP, ON) \
  ELEM(S, UsuarioMultisoftware, ON)

#define MC_CARGAS_CodigosIntegracao2(ELEM) \
  ELEM(S, CodigoIntegracaoFilial, ON) \
  ELEM(S, NumeroCarga, ON) \
  ELEM(S, NumeroPedidoEmbarcador, ON)

#define MC_CARGAS_Carga4(ELEM) \
  ELEM(B, CargaDePreCarga, O) \
  ELEM(S, DataCriacaoCarga, ON) \
  ELEM(S, DataPrevisaoEntrega, ON) \
  ELEM(S, Destino, ON) \
  ELEM(S, FilialOrigem, ON) \
  ELEM(AR, Motoristas, ON, Motorista6, Motorista) \
  ELEM(S, NumeroCarga, ON) \
  ELEM(S, Origem, ON) \
  ELEM(AR, Pedidos, ON, Pedido7, Pedido) \
  ELEM(I, Protocolo, O) \
  ELEM(R, TipoCarga, ON, TipoCargaEmbarcador2) \
  ELEM(R, Transportador, ON, Empresa3) \
  ELEM(R, Veiculo, ON, Veiculo4)

#define MC_CARGAS_Pedido7(ELEM) \
  ELEM(AS, CNPJsDestinatariosNaoAutorizados, ON, string) \
  ELEM(B, CargaRefrigeradaPrecisaEnergia, O) \
  ELEM(R, CentroCusto, ON, CentroCusto2) \
  ELEM(I, CodigoBooking, O) \
  ELEM(I, CodigoOrdemServico, O) \
  ELEM(R, Container, ON, Container2) \
  ELEM(B, ContainerADefinir, O) \
  ELEM(B, ContemCargaPerigosa, O) \
  ELEM(B, ContemCargaRefrigerada, O) \
  ELEM(D, CubagemTotal, O) \
  ELEM(S, DataFinalCarregamento, ON) \
  ELEM(S, DataInicioCarregamento, ON) \
  ELEM(S, DataPrevisaoEntrega, ON) \
  ELEM(S, DescricaoCarrierNavioViagem, ON) \
  ELEM(S, DescricaoTipoPropostaFeeder, ON) \
  ELEM(R, Destinatario, ON, Pessoa2) \
  ELEM(R, Destino, ON, Endereco2) \
  ELEM(R, Embarcador, ON, Pessoa2) \
  ELEM(R, EmpresaResponsavel, ON, Empresa4) \
  ELEM(B, ExecaoCap, ON) \
  ELEM(R, Expedidor, ON, Pessoa2) \
  ELEM(EN, FormaAverbacaoCTE, O, FormaAverbacaoCTE) \
  ELEM(B, NecessitaAverbacao, O) \
  ELEM(AR, NotasFiscais, ON, NotaFiscal4, NotaFiscal) \
  ELEM(S, NumeroBL, ON) \
  ELEM(S, NumeroBooking, ON) \
  ELEM(S, NumeroLacre1, ON) \
  ELEM(S, NumeroLacre2, ON) \
  ELEM(S, NumeroLacre3, ON) \
  ELEM(S, NumeroOrdemServico, ON) \
  ELEM(S, NumeroPedido, ON) \
  ELEM(S, NumeroPedidoEmbarcador, ON) \
  ELEM(S, Observacao, ON) \
  ELEM(S, ObservacaoLocalEntrega, ON) \
  ELEM(S, ObservacaoProposta, ON) \
  ELEM(S, Ordem, ON) \
  ELEM(R, Origem, ON, Endereco2) \
  ELEM(S, PalletAgrupamento, ON) \
  ELEM(B, PedidoCancelado, O) \
  ELEM(D, PercentualADValorem, O) \
  ELEM(D, PesoBruto, O) \
  ELEM(R, PortoDestino, ON, Porto2) \
  ELEM(R, PortoOrigem, ON, Porto2) \
  ELEM(B, PossuiCTe, O) \
  ELEM(B, PossuiNFS, O) \
  ELEM(B, PossuiNFSManual, O) \
  ELEM(AR, Produtos, ON, CargaPedidoProduto2, CargaPedidoProduto) \
  ELEM(AR, ProdutosPedido, ON, Produto3, Produto) \
  ELEM(R, PropostaComercial, ON, PropostaComercial2) \
  ELEM(I, Protocolo, O) \
  ELEM(R, ProvedorOS, ON, Pessoa2) \
  ELEM(I, QuantidadeConhecimentosTaxaDocumentacao, O) \
  ELEM(I, QuantidadeContainerBooking, O) \
  ELEM(I, QuantidadeTipoContainerReserva, O) \
  ELEM(I, QuantidadeVolumes, O) \
  ELEM(B, RealizarCobrancaTaxaDocumentacao, O) \
  ELEM(R, Recebedor, ON, Pessoa2) \
  ELEM(R, Remetente, ON, Pessoa2) \
  ELEM(I, TaraContainer, O) \
  ELEM(S, Temperatura, ON) \
  ELEM(S, TemperaturaObservacao, ON) \
  ELEM(R, TerminalPortoDestino, ON, TerminalPorto2) \
  ELEM(R, TerminalPortoOrigem, ON, TerminalPorto2) \
  ELEM(R, TipoCargaEmbarcador, ON, TipoCargaEmbarcador2) \
  ELEM(R, TipoContainerReserva, ON, TipoContainer2) \
  ELEM(EN, TipoDocumentoAverbacao, O, TipoDocumentoAverbacao) \
  ELEM(R, TipoOperacao, ON, TipoOperacao2) \
  ELEM(EN, TipoPagamento, O, TipoPagamento) \
  ELEM(EN, TipoPropostaFeeder, O, TipoPropostaFeeder) \
  ELEM(EN, TipoRateio, O, TipoEmissaoCTeDocumentos) \
  ELEM(EN, TipoServicoCarga, ON, TipoServicoCarga) \
  ELEM(EN, TipoTomador, O, TipoTomador) \
  ELEM(R, Tomador, ON, Pessoa2) \
  ELEM(AR, Transbordo, ON, Transbordo2, Transbordo) \
  ELEM(R, TransportadoraEmitente, ON, Empresa4) \
  ELEM(R, TransportadoraEmitentePedido, ON, Empresa3) \
  ELEM(B, UsarOutroEnderecoDestino, O) \
  ELEM(B, UsarOutroEnderecoOrigem, O) \
  ELEM(B, ValidarNumeroContainer, O) \
  ELEM(D, ValorDescarga, O) \
  ELEM(R, ValorFrete, ON, FreteValor2) \
  ELEM(B, ValorFreteCalculado, O) \
  ELEM(D, ValorPedagio, O) \
  ELEM(D, ValorTaxaDocumento, O) \
  ELEM(D, ValorTotalPaletes, O) \
  ELEM(R, Viagem, ON, Viagem2) \
  ELEM(B, ViagemJaFoiFinalizada, O) \
  ELEM(R, ViagemLongoCurso, ON, Viagem2)

#define MC_CARGAS_NotaFiscal4(ELEM) \
  ELEM(S, Chave, ON) \
  ELEM(T, DataEmissao, O) \
  ELEM(R, Destinatario, ON, Pessoa2) \
  ELEM(R, Emitente, ON, Pessoa2) \
  ELEM(I, Numero, O) \
  ELEM(D, Peso, O) \
  ELEM(B, PossuiCTe, O) \
  ELEM(B, PossuiNFS, O) \
  ELEM(B, PossuiNFSManual, O) \
  ELEM(AR, Produtos, ON, Produto3, Produto) \
  ELEM(S, Serie, ON) \
  ELEM(EN, TipoOperacaoNotaFiscal, O, TipoOperacaoNotaFiscal) \
  ELEM(D, Valor, O) \
  ELEM(D, ValorFrete, O) \
  ELEM(I, Volumes, O)

#define MC_CARGAS_CargaIntegracaoCompleta2(ELEM) \
  ELEM(S, DataCriacaoCarga, ON) \
  ELEM(B, FecharCargaAutomaticamente, ON) \
  ELEM(R, Filial, ON, Filial4) \
  ELEM(S, NumeroCarga, ON) \
  ELEM(S, NumeroPreCarga, ON) \
  ELEM(AR, Pedidos, ON, Pedido7, Pedido)

#define MC_CARGAS_CargaAgrupadaAguardandoIntegracao2(ELEM) \
  ELEM(AR, CargasFilhas, ON, CargaFilhaAguardandoIntegracao2, CargaFilhaAguardandoIntegracao) \
  ELEM(I, ProtocoloCarga, O)

#define MC_CARGAS_CargaFilhaAguardandoIntegracao2(ELEM) \
  ELEM(I, ProtocoloCarga, O)

#define MC_CARGAS_CargaPreCalculoFrete2(ELEM) \
  ELEM(AR, DadosPedidos, ON, CargaPreCalculoFreteDadosPedido2, CargaPreCalculoFreteDadosPedido) \
  ELEM(I, ProtocoloCarga, O) \
  ELEM(S, ProtocoloTipoOperacao, ON)

#define MC_CARGAS_CargaPreCalculoFreteDadosPedido2(ELEM) \
  ELEM(D, PesoCargaPedido, O) \
  ELEM(I, ProtocoloPedido, O)

#define MC_CARGAS_CargaRotaFrete2(ELEM) \
  ELEM(S, Polilinha, ON) \
  ELEM(I, ProtocoloCarga, O) \
  ELEM(I, TempoViagemMinutos, O) \
  ELEM(EN, TipoUltimoPontoRoteirizacao, ON, TipoUltimoPontoRoteirizacao)

#define MC_CARGAS_ValePedagio2(ELEM) \
  ELEM(B, CompraComEixosSuspensos, O) \
  ELEM(S, NumeroValePedagio, ON) \
  ELEM(S, Observacao, ON) \
  ELEM(AR, PracasValePedagio, ON, PracaValePedagio2, PracaValePedagio) \
  ELEM(I, ProtocoloCarga, O) \
  ELEM(I, QuantidadeEixos, O) \
  ELEM(EN, TipoIntegradora, O, TipoIntegracao) \
  ELEM(D, ValorTotalValePedagio, O)

#define MC_CARGAS_PracaValePedagio2(ELEM) \
  ELEM(I, CodigoPraca, O) \
  ELEM(I, ConcessionariaCodigo, O) \
  ELEM(S, ConcessionariaNome, ON) \
  ELEM(S, NomePraca, ON) \
  ELEM(S, NomeRodovia, ON) \
  ELEM(D, Valor, O)

#define MC_CARGAS_DadosTransporte2(ELEM) \
  ELEM(AR, Motoristas, ON, Motorista6, Motorista) \
  ELEM(S, NumeroCarga, ON) \
  ELEM(I, ProtocoloCarga, O) \
  ELEM(R, Reboque1, ON, Veiculo4) \
  ELEM(R, Reboque2, ON, Veiculo4) \
  ELEM(R, Transportador, ON, Empresa3) \
  ELEM(R, Veiculo, ON, Veiculo4)

#define MC_CARGAS_CargaDocumentos2(ELEM) \
  ELEM(AR, Conhecimentos, ON, CTe4, CTe) \
  ELEM(D, PesoBruto, O) \
  ELEM(D, PesoLiquido, O) \
  ELEM(I, ProtocoloCarga, O) \
  ELEM(D, ValorFrete, O) \
  ELEM(D, ValorFreteAPagar, O) \
  ELEM(D, ValorFreteEmbarcador, O) \
  ELEM(D, ValorFreteLiquido, O) \
  ELEM(D, ValorICMS, O)

#define MC_CARGAS_AjusteDatasPedido2(ELEM) \
  ELEM(S, DataPrevisaoEntrega, ON) \
  ELEM(S, DataValidade, ON) \
  ELEM(I, ProtocoloPedido, O)

#define MC_CARGAS_PostagemCorreios2(ELEM) \
  ELEM(S, NumeroEtiqueta, ON) \
  ELEM(S, NumeroPedidoEmbarcador, ON) \
  ELEM(S, PLP, ON)

#define MC_CARGAS_CargaIntegracao2(ELEM) \
  ELEM(EN, AcondicionamentoCarga, ON, AcondicionamentoCarga) \
  ELEM(S, Adicional1, ON) \
  ELEM(S, Adicional2, ON) \
  ELEM(S, Adicional3, ON) \
  ELEM(S, Adicional4, ON) \
  ELEM(S, Adicional5, ON) \
  ELEM(S, Adicional6, ON) \
  ELEM(S, Adicional7, ON) \
  ELEM(B, AntecipacaoICMS, O) \
  ELEM(R, Averbacao, ON, Averbacao2) \
  ELEM(AR, BlocosCarregamento, ON, BlocoCarregamento4, BlocoCarregamento) \
  ELEM(I, CFOP, O) \
  ELEM(AS, CNPJsDestinatariosNaoAutorizados, ON, string) \
  ELEM(AR, CTes, ON, CTe3, CTe) \
  ELEM(R, CanalEntrega, ON, CanalEntrega2) \
  ELEM(R, CanalVenda, ON, CanalVenda2) \
  ELEM(B, CargaDePreCarga, O) \
  ELEM(B, CargaPaletizada, O) \
  ELEM(B, CargaRefrigeradaPrecisaEnergia, O) \
  ELEM(R, CentroCusto, ON, CentroCusto2) \
  ELEM(AS, ChavesCTes, ON, string) \
  ELEM(R, ClienteAdicional, ON, Pessoa2) \
  ELEM(R, ClienteDonoContainer, ON, Pessoa2) \
  ELEM(R, ClientePropostaComercial, ON, Pessoa2) \
  ELEM(S, ClusterRota, ON) \
  ELEM(S, CodigoAgrupamento, ON) \
  ELEM(S, CodigoAgrupamentoCarregamento, ON) \
  ELEM(I, CodigoBooking, O) \
  ELEM(S, CodigoIntegracaoRota, ON) \
  ELEM(I, CodigoOrdemServico, O) \
  ELEM(S, CodigoPedidoCliente, ON) \
  ELEM(S, Companhia, ON) \
  ELEM(S, CondicaoExpedicao, ON) \
  ELEM(R, Container, ON, Container2) \
  ELEM(B, ContainerADefinir, O) \
  ELEM(B, ContemCargaPerigosa, O) \
  ELEM(B, ContemCargaRefrigerada, O) \
  ELEM(D, CubagemTotal, O) \
  ELEM(R, DadosTransporteMaritimo, ON, DadosTransporteMaritimo2) \
  ELEM(S, DataAgendamento, ON) \
  ELEM(S, DataAnulacaoCarga, ON) \
  ELEM(S, DataCancelamentoCarga, ON) \
  ELEM(S, DataColeta, ON) \
  ELEM(S, DataCriacaoCarga, ON) \
  ELEM(S, DataCriacaoRemessa, ON) \
  ELEM(S, DataCriacaoVenda, ON) \
  ELEM(S, DataEstufagem, ON) \
  ELEM(S, DataFinalAcerto, ON) \
  ELEM(S, DataFinalCarregamento, ON) \
  ELEM(S, DataInclusaoBooking, ON) \
  ELEM(S, DataInclusaoPCP, ON) \
  ELEM(S, DataInicialAcerto, ON) \
  ELEM(S, DataInicioCarregamento, ON) \
  ELEM(S, DataInicioViagem, ON) \
  ELEM(S, DataPrevisaoChegadaDestinatario, ON) \
  ELEM(S, DataPrevisaoEntrega, ON) \
  ELEM(S, DataPrevisaoInicioViagem, ON) \
  ELEM(S, DataSeparacaoMercadoria, ON) \
  ELEM(S, DataTerminoCarregamento, ON) \
  ELEM(S, DataUltimaLiberacao, ON) \
  ELEM(S, DataValidade, ON) \
  ELEM(S, DeliveryTerm, ON) \
  ELEM(R, Deposito, ON, Deposito2) \
  ELEM(S, DescricaoCarrierNavioViagem, ON) \
  ELEM(S, DescricaoRota, ON) \
  ELEM(S, DescricaoTipoPropostaFeeder, ON) \
  ELEM(R, Despachante, ON, Despachante2) \
  ELEM(R, Destinatario, ON, Pessoa2) \
  ELEM(R, Destino, ON, Endereco2) \
  ELEM(R, DetalheEntrega, ON, TipoDetalhe2) \
  ELEM(I, DiasItinerario, O) \
  ELEM(AEN, DiasRestricaoEntrega, ON, DiaSemana, DiaSemana) \
  ELEM(I, DiasUteisPrazoTransportador, O) \
  ELEM(D, Distancia, O) \
  ELEM(AR, Distribuicoes, ON, Distribuicao2, Distribuicao) \
  ELEM(R, Doca, ON, Doca2) \
  ELEM(S, ETA, ON) \
  ELEM(S, ETS, ON) \
  ELEM(R, Embarcador, ON, Pessoa2) \
  ELEM(S, Embarque, ON) \
  ELEM(R, EmpresaResponsavel, ON, EmpresaResponsavel2) \
  ELEM(B, EntregaAgendada, O) \
  ELEM(R, Especie, ON, Especie2) \
  ELEM(B, ExecaoCab, ON) \
  ELEM(R, Expedidor, ON, Pessoa2) \
  ELEM(R, FaixaTemperatura, ON, FaixaTemperatura2) \
  ELEM(B, FecharCargaAutomaticamente, O) \
  ELEM(R, Filial, ON, Filial4) \
  ELEM(R, FilialVenda, ON, Filial4) \
  ELEM(EN, FormaAverbacaoCTE, ON, FormaAverbacaoCTE) \
  ELEM(I, FreeDeten, O) \
  ELEM(R, FreteNegociado, ON, FreteNegociado2) \
  ELEM(R, FreteRota, ON, FreteRota2) \
  ELEM(R, Fronteira, ON, Fronteira2) \
  ELEM(R, FuncionarioGerente, ON, Funcionario2) \
  ELEM(R, FuncionarioSupervisor, ON, Funcionario2) \
  ELEM(R, FuncionarioVendedor, ON, Funcionario2) \
  ELEM(S, GrupoFreteMaterial, ON) \
  ELEM(S, HoraPrevisaoEntrega, ON) \
  ELEM(R, HorarioEntrega, ON, TipoDetalhe2) \
  ELEM(I, IDLoteTrizy, O) \
  ELEM(I, IDPropostaTrizy, O) \
  ELEM(S, IMOClasse, ON) \
  ELEM(S, IMOSequencia, ON) \
  ELEM(S, IMOUnidade, ON) \
  ELEM(S, IdAutorizacao, ON) \
  ELEM(S, IdentificacaoAdicional, ON) \
  ELEM(S, ImpressoraNumero, ON) \
  ELEM(R, InLand, ON, InLand2) \
  ELEM(S, IndicadorPOF, ON) \
  ELEM(EN, IndicativoColetaEntrega, O, IndicativoColetaEntrega) \
  ELEM(D, KMAsfaltoAteDestino, O) \
  ELEM(D, KMChaoAteDestino, O) \
  ELEM(AS, Lacres, ON, string) \
  ELEM(S, MasterBL, ON) \
  ELEM(R, ModeloVeicular, ON, ModeloVeicular2) \
  ELEM(AR, Motoristas, ON, Motorista6, Motorista) \
  ELEM(B, NaoAtualizarDadosDoPedido, O) \
  ELEM(B, NaoGlobalizarPedido, O) \
  ELEM(S, Navio, ON) \
  ELEM(R, NavioViagem, ON, NavioViagem2) \
  ELEM(B, NecessarioAjudante, O) \
  ELEM(B, NecessitaAverbacao, O) \
  ELEM(AR, NotasFiscais, ON, NotaFiscal5, NotaFiscal) \
  ELEM(I, NumeroAcerto, O) \
  ELEM(S, NumeroAutorizacaoColetaEntrega, ON) \
  ELEM(S, NumeroBL, ON) \
  ELEM(S, NumeroBooking, ON) \
  ELEM(S, NumeroCE, ON) \
  ELEM(S, NumeroCIOT, ON) \
  ELEM(S, NumeroCarga, ON) \
  ELEM(D, NumeroCombis, O) \
  ELEM(D, NumeroCombisPagas, O) \
  ELEM(S, NumeroControlePedido, ON) \
  ELEM(S, NumeroDIEmbarque, ON) \
  ELEM(S, NumeroEXP, ON) \
  ELEM(I, NumeroEntregasFinais, O) \
  ELEM(S, NumeroLacre1, ON) \
  ELEM(S, NumeroLacre2, ON) \
  ELEM(S, NumeroLacre3, ON) \
  ELEM(S, NumeroOSMae, ON) \
  ELEM(S, NumeroOrdem, ON) \
  ELEM(S, NumeroOrdemServico, ON) \
  ELEM(S, NumeroPager, ON) \
  ELEM(I, NumeroPaletes, O) \
  ELEM(D, NumeroPaletesFracionado, O) \
  ELEM(D, NumeroPaletesPagos, O) \
  ELEM(S, NumeroPedidoCliente, ON) \
  ELEM(S, NumeroPedidoDevolucao, ON) \
  ELEM(S, NumeroPedidoEmbarcador, ON) \
  ELEM(S, NumeroPedidoICT, ON) \
  ELEM(S, NumeroPedidoProvisorio, ON) \
  ELEM(S, NumeroPedidoTrocaNota, ON) \
  ELEM(S, NumeroPreCarga, ON) \
  ELEM(S, NumeroRastreioCorreios, ON) \
  ELEM(D, NumeroSemiPaletes, O) \
  ELEM(D, NumeroSemiPaletesPagos, O) \
  ELEM(S, Observacao, ON) \
  ELEM(S, ObservacaoCTe, ON) \
  ELEM(S, ObservacaoInterna, ON) \
  ELEM(S, ObservacaoLocalEntrega, ON) \
  ELEM(S, ObservacaoProposta, ON) \
  ELEM(S, ObservacaoTransportador, ON) \
  ELEM(S, Onda, ON) \
  ELEM(S, OperadorCargaCPF, ON) \
  ELEM(S, OperadorCargaEmail, ON) \
  ELEM(S, OperadorCargaNome, ON) \
  ELEM(S, Ordem, ON) \
  ELEM(I, OrdemColeta, O) \
  ELEM(I, OrdemColetaProgramada, O) \
  ELEM(I, OrdemEntrega, O) \
  ELEM(R, Origem, ON, Endereco2) \
  ELEM(EN, PagamentoMaritimo, ON, PagamentoMaritimo) \
  ELEM(S, ParametroIdentificacaoCliente, ON) \
  ELEM(B, PedidoDeDevolucao, O) \
  ELEM(B, PedidoDeSVMTerceiro, O) \
  ELEM(B, PedidoPallet, O) \
  ELEM(B, PedidoTrocaNota, O) \
  ELEM(D, PercentualADValorem, O) \
  ELEM(R, PeriodoEntrega, ON, TipoDetalhe2) \
  ELEM(B, PermiteQuebraPedidoMultiplosCarregamentos, O) \
  ELEM(D, PesoBruto, O) \
  ELEM(D, PesoLiquido, O) \
  ELEM(D, PesoTotalPaletes, O) \
  ELEM(R, PontoPartida, ON, Pessoa2) \
  ELEM(S, PortoChegada, ON) \
  ELEM(R, PortoDestino, ON, Porto2) \
  ELEM(R, PortoOrigem, ON, Porto2) \
  ELEM(S, PortoSaida, ON) \
  ELEM(R, PortoViagemDestino, ON, PortoViagem2) \
  ELEM(R, PortoViagemOrigem, ON, PortoViagem2) \
  ELEM(B, PossuiGenset, O) \
  ELEM(B, PossuiPendenciaRoteirizacao, O) \
  ELEM(S, PrevisaoEntregaTransportador, ON) \
  ELEM(R, ProcessamentoEspecial, ON, TipoDetalhe2) \
  ELEM(R, ProdutoPredominante, ON, Produto3) \
  ELEM(B, ProdutoVolumoso, O) \
  ELEM(AR, Produtos, ON, Produto3, Produto) \
  ELEM(R, PropostaComercial, ON, PropostaComercial2) \
  ELEM(I, ProtocoloCarga, O) \
  ELEM(L, ProtocoloCotacao, O) \
  ELEM(I, ProtocoloPedido, O) \
  ELEM(R, ProvedorOS, ON, Pessoa2) \
  ELEM(I, QuantidadeConhecimentosTaxaDocumentacao, O) \
  ELEM(I, QuantidadeContainerBooking, O) \
  ELEM(I, QuantidadeTipoContainerReserva, O) \
  ELEM(I, QuantidadeVolumes, O) \
  ELEM(B, RealizarCobrancaTaxaDocumentacao, O) \
  ELEM(R, Recebedor, ON, Pessoa2) \
  ELEM(S, RefEXPTransferencia, ON) \
  ELEM(R, RegiaoDestino, ON, Regiao2) \
  ELEM(R, Remetente, ON, Pessoa2) \
  ELEM(S, Reserva, ON) \
  ELEM(S, RestricaoEntrega, ON) \
  ELEM(S, Resumo, ON) \
  ELEM(S, RotaEmbarcador, ON) \
  ELEM(S, SenhaAgendamentoEntrega, ON) \
  ELEM(EN, SituacaoCarga, O, SituacaoCarga) \
  ELEM(EN, StatusEXP, ON, StatusEXP) \
  ELEM(EN, StatusPedidoEmbarcador, ON, StatusPedidoEmbarcador) \
  ELEM(I, TaraContainer, O) \
  ELEM(S, Temperatura, ON) \
  ELEM(S, TemperaturaObservacao, ON) \
  ELEM(R, TerminalPortoDestino, ON, TerminalPorto2) \
  ELEM(R, TerminalPortoOrigem, ON, TerminalPorto2) \
  ELEM(EN, TipoCalculoCargaFracionada, ON, TipoCalculoCargaFracionada) \
  ELEM(R, TipoCargaEmbarcador, ON, TipoCargaEmbarcador2) \
  ELEM(R, TipoContainerReserva, ON, TipoContainer2) \
  ELEM(EN, TipoDocumentoAverbacao, ON, TipoDocumentoAverbacao) \
  ELEM(S, TipoEmbarque, ON) \
  ELEM(R, TipoOperacao, ON, TipoOperacao2) \
  ELEM(EN, TipoPagamento, O, TipoPagamento) \
  ELEM(EN, TipoPedido, ON, TipoPedido) \
  ELEM(EN, TipoProbe, ON, TipoProbe) \
  ELEM(EN, TipoPropostaFeeder, ON, TipoPropostaFeeder) \
  ELEM(EN, TipoRateioProdutos, O, TipoRateioProdutos) \
  ELEM(S, TipoSeguro, ON) \
  ELEM(S, TipoServico, ON) \
  ELEM(EN, TipoServicoCarga, ON, TipoServicoCarga) \
  ELEM(EN, TipoTomador, O, TipoTomador) \
  ELEM(R, Tomador, ON, Pessoa2) \
  ELEM(AR, Transbordo, ON, Transbordo2, Transbordo) \
  ELEM(R, TransportadoraEmitente, ON, Empresa3) \
  ELEM(B, UsarOutroEnderecoDestino, O) \
  ELEM(B, UsarOutroEnderecoOrigem, O) \
  ELEM(S, UsuarioCriacaoRemessa, ON) \
  ELEM(B, UtilizarTipoTomadorInformado, O) \
  ELEM(B, ValidarNumeroContainer, O) \
  ELEM(D, ValorCusteioSVM, O) \
  ELEM(D, ValorCustoFrete, O) \
  ELEM(D, ValorDescarga, O) \
  ELEM(R, ValorFrete, ON, FreteValor2) \
  ELEM(B, ValorFreteCalculado, O) \
  ELEM(D, ValorFreteCobradoCliente, O) \
  ELEM(R, ValorFreteFilialEmissora, ON, FreteValor2) \
  ELEM(D, ValorFreteInformativo, O) \
  ELEM(D, ValorPedagio, O) \
  ELEM(D, ValorTaxaDocumento, O) \
  ELEM(D, ValorTaxaFeeder, O) \
  ELEM(D, ValorTotalPaletes, O) \
  ELEM(D, ValorTotalPedido, O) \
  ELEM(R, Veiculo, ON, Veiculo4) \
  ELEM(R, VeiculoDaNota, ON, Veiculo4) \
  ELEM(S, Vendedor, ON) \
  ELEM(R, ViaTransporte, ON, ViaTransporte2) \
  ELEM(R, Viagem, ON, Viagem2) \
  ELEM(B, ViagemJaFoiFinalizada, O) \
  ELEM(R, ViagemLongoCurso, ON, Viagem2) \
  ELEM(R, ZonaTransporte, ON, TipoDetalhe2)

#define MC_CARGAS_RETORNO(ELEM, tipo, ocorre, ...) \
  ELEM(I, CodigoMensagem, O) ELEM(S, DataRetorno, ON) ELEM(S, Mensagem, ON) \
  ELEM(tipo, Objeto, ocorre __VA_OPT__(,) __VA_ARGS__) ELEM(B, Status, O)
#define MC_CARGAS_PAGINACAO(ELEM, tipo, ...) \
  ELEM(tipo, Itens, ON, __VA_ARGS__) ELEM(I, NumeroTotalDeRegistro, O)
#define MC_CARGAS_RetornoOfboolean2(ELEM) MC_CARGAS_RETORNO(ELEM, B, O)
#define MC_CARGAS_RetornoOfint2(ELEM) MC_CARGAS_RETORNO(ELEM, I, O)
#define MC_CARGAS_RetornoOfstring2(ELEM) MC_CARGAS_RETORNO(ELEM, S, ON)
#define MC_CARGAS_RetornoOfArrayOfstringuHEDJ7Dj2(ELEM) MC_CARGAS_RETORNO(ELEM, AS, ON, string)
#define MC_CARGAS_RetornoOfProtocolosVQbIXuKl2(ELEM) MC_CARGAS_RETORNO(ELEM, R, ON, Protocolos4)
#define MC_CARGAS_RetornoOfArrayOfProtocolosVQbIXuKl2(ELEM) MC_CARGAS_RETORNO(ELEM, AR, ON, Protocolos4, Protocolos)
#define MC_CARGAS_RetornoOfArrayOfCargaSituacaoVQbIXuKl2(ELEM) MC_CARGAS_RETORNO(ELEM, AR, ON, CargaSituacao2, CargaSituacao)
#define MC_CARGAS_RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2(ELEM) MC_CARGAS_RETORNO(ELEM, AR, ON, CargaAgrupadaAguardandoIntegracao2, CargaAgrupadaAguardandoIntegracao)
#define MC_CARGAS_RetornoOfArrayOfCargaIntegracaoVQbIXuKl2(ELEM) MC_CARGAS_RETORNO(ELEM, AR, ON, CargaIntegracao2, CargaIntegracao)
#define MC_CARGAS_RetornoOfCargaVQbIXuKl2(ELEM) MC_CARGAS_RETORNO(ELEM, R, ON, Carga4)
#define MC_CARGAS_RetornoOfArrayOfCargaVQbIXuKl2(ELEM) MC_CARGAS_RETORNO(ELEM, AR, ON, Carga4, Carga)
#define MC_CARGAS_RetornoOfCargaCancelamentoVQbIXuKl2(ELEM) MC_CARGAS_RETORNO(ELEM, R, ON, CargaCancelamento4)
#define MC_CARGAS_RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2(ELEM) MC_CARGAS_RETORNO(ELEM, AR, ON, CargaCancelamento3, CargaCancelamento)
#define MC_CARGAS_RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2(ELEM) MC_CARGAS_RETORNO(ELEM, EN, O, RetornoSolicitacaoCancelamento)
#define MC_CARGAS_RetornoOfCargapqvO6z3K2(ELEM) MC_CARGAS_RETORNO(ELEM, R, ON, Carga3)
#define MC_CARGAS_RetornoOfAgrupamentoCargaYCIsJlsP2(ELEM) MC_CARGAS_RETORNO(ELEM, R, ON, AgrupamentoCarga2)
#define MC_CARGAS_RetornoOfCarregamentoPreCargaYCIsJlsP2(ELEM) MC_CARGAS_RETORNO(ELEM, R, ON, CarregamentoPreCarga2)
#define MC_CARGAS_RetornoOfArrayOfEDINotfisYCIsJlsP2(ELEM) MC_CARGAS_RETORNO(ELEM, AR, ON, EDINotfis2, EDINotfis)
#define MC_CARGAS_RetornoOfArrayOfDocumentacaooGuvdyq52(ELEM) MC_CARGAS_RETORNO(ELEM, AR, ON, Documentacao2, Documentacao)
#define MC_CARGAS_RetornoOfArrayOfRateioFreteProdutoknUzgH842(ELEM) MC_CARGAS_RETORNO(ELEM, AR, ON, RateioFreteProduto2, RateioFreteProduto)
#define MC_CARGAS_RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2(ELEM) MC_CARGAS_RETORNO(ELEM, R, ON, PaginacaoOfProtocolosVQbIXuKl2)
#define MC_CARGAS_RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2(ELEM) MC_CARGAS_RETORNO(ELEM, R, ON, PaginacaoOfProtocolosoGuvdyq52)
#define MC_CARGAS_RetornoOfPaginacaoOfint51p1vPsU2(ELEM) MC_CARGAS_RETORNO(ELEM, R, ON, PaginacaoOfint2)
#define MC_CARGAS_RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2(ELEM) MC_CARGAS_RETORNO(ELEM, R, ON, PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2)
#define MC_CARGAS_RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2(ELEM) MC_CARGAS_RETORNO(ELEM, R, ON, PaginacaoOfModeloVeicularYCIsJlsP2)
#define MC_CARGAS_RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2(ELEM) MC_CARGAS_RETORNO(ELEM, R, ON, PaginacaoOfTipoOperacaoYCIsJlsP2)
#define MC_CARGAS_RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2(ELEM) MC_CARGAS_RETORNO(ELEM, R, ON, PaginacaoOfValePedagioVQbIXuKl2)
#define MC_CARGAS_RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2(ELEM) MC_CARGAS_RETORNO(ELEM, R, ON, PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2)
#define MC_CARGAS_RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2(ELEM) MC_CARGAS_RETORNO(ELEM, R, ON, PaginacaoOfCarregamentoYCIsJlsP2)
#define MC_CARGAS_PaginacaoOfint2(ELEM) MC_CARGAS_PAGINACAO(ELEM, AI, int)
#define MC_CARGAS_PaginacaoOfProtocolosVQbIXuKl2(ELEM) MC_CARGAS_PAGINACAO(ELEM, AR, Protocolos4, Protocolos)
#define MC_CARGAS_PaginacaoOfProtocolosoGuvdyq52(ELEM) MC_CARGAS_PAGINACAO(ELEM, AR, Protocolos3, Protocolos)
#define MC_CARGAS_PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2(ELEM) MC_CARGAS_PAGINACAO(ELEM, AR, TipoCargaEmbarcador2, TipoCargaEmbarcador)
#define MC_CARGAS_PaginacaoOfModeloVeicularYCIsJlsP2(ELEM) MC_CARGAS_PAGINACAO(ELEM, AR, ModeloVeicular2, ModeloVeicular)
#define MC_CARGAS_PaginacaoOfTipoOperacaoYCIsJlsP2(ELEM) MC_CARGAS_PAGINACAO(ELEM, AR, TipoOperacao2, TipoOperacao)
#define MC_CARGAS_PaginacaoOfValePedagioVQbIXuKl2(ELEM) MC_CARGAS_PAGINACAO(ELEM, AR, ValePedagio2, ValePedagio)
#define MC_CARGAS_PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2(ELEM) MC_CARGAS_PAGINACAO(ELEM, AR, RetornoAlteracaoPedido2, RetornoAlteracaoPedido)
#define MC_CARGAS_PaginacaoOfCarregamentoYCIsJlsP2(ELEM) MC_CARGAS_PAGINACAO(ELEM, AR, Carregamento3, Carregamento)

#define MC_CARGAS_LISTAS(A) \
  A(ArrayOfanyType, Arrays) \
  A(ArrayOfint, Arrays) \
  A(ArrayOfstring, Arrays) \
  A(ArrayOfObservacao, CTe) \
  A(ArrayOfCTe, Embarcador_CTe) \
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
  A(ArrayOfAnexo, Embarcador_Carga) \
  A(ArrayOfBlocoCarregamento, Embarcador_Carga) \
  A(ArrayOfCargaPedidoProduto, Embarcador_Carga) \
  A(ArrayOfCarregamento, Embarcador_Carga) \
  A(ArrayOfContainer, Embarcador_Carga) \
  A(ArrayOfDistribuicao, Embarcador_Carga) \
  A(ArrayOfDivisaoCapacidadeModeloVeicular, Embarcador_Carga) \
  A(ArrayOfEDINotfis, Embarcador_Carga) \
  A(ArrayOfFreteNegociadoAprovador, Embarcador_Carga) \
  A(ArrayOfModeloVeicular, Embarcador_Carga) \
  A(ArrayOfMotorista, Embarcador_Carga) \
  A(ArrayOfMotoristaContato, Embarcador_Carga) \
  A(ArrayOfSchedule, Embarcador_Carga) \
  A(ArrayOfTipoCargaEmbarcador, Embarcador_Carga) \
  A(ArrayOfTipoOperacao, Embarcador_Carga) \
  A(ArrayOfTransbordo, Embarcador_Carga) \
  A(ArrayOfBlocoCarregamento, Embarcador_Carga_MontagemCarga) \
  A(ArrayOfContaContabil, Embarcador_ConfiguracaoContabil) \
  A(ArrayOfDocumentacao, Embarcador_Documentos) \
  A(ArrayOfProtocolos, Embarcador_Documentos) \
  A(ArrayOfDiaSemana, Embarcador_Enumeradores) \
  A(ArrayOfComponenteAdicional, Embarcador_Frete) \
  A(ArrayOfEquipamento, Embarcador_Frota) \
  A(ArrayOfVeiculo, Embarcador_Frota) \
  A(ArrayOfSubareaCliente, Embarcador_Logistica) \
  A(ArrayOfLote, Embarcador_NFe) \
  A(ArrayOfNotaFiscal, Embarcador_NFe) \
  A(ArrayOfVolume, Embarcador_NFe) \
  A(ArrayOfBlocosPedidosCarregamento, Embarcador_Pedido) \
  A(ArrayOfProduto, Embarcador_Pedido) \
  A(ArrayOfProdutoDivisaoCapacidade, Embarcador_Pedido) \
  A(ArrayOfRateioFreteProduto, Embarcador_Pedido) \
  A(ArrayOfRateioFreteProdutoComponentes, Embarcador_Pedido) \
  A(ArrayOfDadosBancarios, Embarcador_Pessoas) \
  A(ArrayOfMotorista, ObjetosDeValor) \
  A(ArrayOfPedido, RestCliente) \
  A(ArrayOfStage, RestCliente) \
  A(ArrayOfCTe, WebService_CTe) \
  A(ArrayOfCTeAnterior, WebService_CTe) \
  A(ArrayOfCTeAnteriorNota, WebService_CTe) \
  A(ArrayOfDocumentosCTe, WebService_CTe) \
  A(ArrayOfCarga, WebService_Carga) \
  A(ArrayOfCargaAgrupadaAguardandoIntegracao, WebService_Carga) \
  A(ArrayOfCargaFilhaAguardandoIntegracao, WebService_Carga) \
  A(ArrayOfCargaIntegracao, WebService_Carga) \
  A(ArrayOfCargaPreCalculoFreteDadosPedido, WebService_Carga) \
  A(ArrayOfCargaSituacao, WebService_Carga) \
  A(ArrayOfNotaFiscal, WebService_Carga) \
  A(ArrayOfPedido, WebService_Carga) \
  A(ArrayOfPostagemCorreios, WebService_Carga) \
  A(ArrayOfPracaValePedagio, WebService_Carga) \
  A(ArrayOfProtocolos, WebService_Carga) \
  A(ArrayOfValePedagio, WebService_Carga) \
  A(ArrayOfCargaCancelamento, WebService_CargaCancelamento) \
  A(ArrayOfEnvioCancelamentoAverbacaoCTe, WebService_CargaCancelamento) \
  A(ArrayOfEnvioCancelamentoCTe, WebService_CargaCancelamento) \
  A(ArrayOfPedidoAgrupamento, WebService_Carga_Agrupamento) \
  A(ArrayOfRoteirizacao, WebService_Carga_Agrupamento) \
  A(ArrayOfDocumento, WebService_Carga_Resumo) \
  A(ArrayOfPedido, WebService_Carga_Resumo) \
  A(ArrayOfPedido, WebService_Carregamento_EncaixeRetira) \
  A(ArrayOfProduto, WebService_Carregamento_EncaixeRetira) \
  A(ArrayOfAtualizacaoStatusEtapa, WebService_GestaoPatio) \
  A(ArrayOfFiliais, WebService_Pedido) \
  A(ArrayOfOrganizacao, WebService_Pedido) \
  A(ArrayOfRetornoAlteracaoPedido, WebService_Pedido) \
  A(ArrayOfMotorista, WebService_Rest) \
  A(ArrayOfVeiculo, WebService_Rest)
// clang-format on
