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
  R(RetornoOfboolean2, RetornoOfboolean, RetornoOfboolean, SGT_WebService) \
  R(RetornoOfint2, RetornoOfint, RetornoOfint, SGT_WebService) \
  R(RetornoOfstring2, RetornoOfstring, RetornoOfstring, SGT_WebService) \
  R(RetornoOfArrayOfstringuHEDJ7Dj2, RetornoOfArrayOfstringuHEDJ7Dj, RetornoOfArrayOfstringuHEDJ7Dj, SGT_WebService) \
  R(RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2, RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX, RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX, SGT_WebService) \
  R(RetornoOfPaginacaoOfint51p1vPsU2, RetornoOfPaginacaoOfint51p1vPsU, RetornoOfPaginacaoOfint51p1vPsU, SGT_WebService) \
  R(RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2, RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU, RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU, SGT_WebService) \
  R(RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2, RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU, RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU, SGT_WebService) \
  R(RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2, RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU, RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU, SGT_WebService) \
  R(PaginacaoOfint2, PaginacaoOfint, PaginacaoOfint, SGT_WebService) \
  R(PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2, PaginacaoOfTipoCargaEmbarcadorYCIsJlsP, PaginacaoOfTipoCargaEmbarcadorYCIsJlsP, SGT_WebService) \
  R(PaginacaoOfModeloVeicularYCIsJlsP2, PaginacaoOfModeloVeicularYCIsJlsP, PaginacaoOfModeloVeicularYCIsJlsP, SGT_WebService) \
  R(PaginacaoOfTipoOperacaoYCIsJlsP2, PaginacaoOfTipoOperacaoYCIsJlsP, PaginacaoOfTipoOperacaoYCIsJlsP, SGT_WebService)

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

#define MC_CARGAS_RETORNO(ELEM, tipo, ocorre, ...) \
  ELEM(I, CodigoMensagem, O) ELEM(S, DataRetorno, ON) ELEM(S, Mensagem, ON) \
  ELEM(tipo, Objeto, ocorre __VA_OPT__(,) __VA_ARGS__) ELEM(B, Status, O)
#define MC_CARGAS_PAGINACAO(ELEM, tipo, ...) \
  ELEM(tipo, Itens, ON, __VA_ARGS__) ELEM(I, NumeroTotalDeRegistro, O)
#define MC_CARGAS_RetornoOfboolean2(ELEM) MC_CARGAS_RETORNO(ELEM, B, O)
#define MC_CARGAS_RetornoOfint2(ELEM) MC_CARGAS_RETORNO(ELEM, I, O)
#define MC_CARGAS_RetornoOfstring2(ELEM) MC_CARGAS_RETORNO(ELEM, S, ON)
#define MC_CARGAS_RetornoOfArrayOfstringuHEDJ7Dj2(ELEM) MC_CARGAS_RETORNO(ELEM, AS, ON, string)
#define MC_CARGAS_RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2(ELEM) MC_CARGAS_RETORNO(ELEM, EN, O, RetornoSolicitacaoCancelamento)
#define MC_CARGAS_RetornoOfPaginacaoOfint51p1vPsU2(ELEM) MC_CARGAS_RETORNO(ELEM, R, ON, PaginacaoOfint2)
#define MC_CARGAS_RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2(ELEM) MC_CARGAS_RETORNO(ELEM, R, ON, PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2)
#define MC_CARGAS_RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2(ELEM) MC_CARGAS_RETORNO(ELEM, R, ON, PaginacaoOfModeloVeicularYCIsJlsP2)
#define MC_CARGAS_RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2(ELEM) MC_CARGAS_RETORNO(ELEM, R, ON, PaginacaoOfTipoOperacaoYCIsJlsP2)
#define MC_CARGAS_PaginacaoOfint2(ELEM) MC_CARGAS_PAGINACAO(ELEM, AI, int)
#define MC_CARGAS_PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2(ELEM) MC_CARGAS_PAGINACAO(ELEM, AR, TipoCargaEmbarcador2, TipoCargaEmbarcador)
#define MC_CARGAS_PaginacaoOfModeloVeicularYCIsJlsP2(ELEM) MC_CARGAS_PAGINACAO(ELEM, AR, ModeloVeicular2, ModeloVeicular)
#define MC_CARGAS_PaginacaoOfTipoOperacaoYCIsJlsP2(ELEM) MC_CARGAS_PAGINACAO(ELEM, AR, TipoOperacao2, TipoOperacao)

#define MC_CARGAS_LISTAS(A) \
  A(ArrayOfanyType, Arrays) \
  A(ArrayOfint, Arrays) \
  A(ArrayOfstring, Arrays) \
  A(ArrayOfAnexo, Embarcador_Carga) \
  A(ArrayOfDivisaoCapacidadeModeloVeicular, Embarcador_Carga) \
  A(ArrayOfModeloVeicular, Embarcador_Carga) \
  A(ArrayOfMotorista, Embarcador_Carga) \
  A(ArrayOfMotoristaContato, Embarcador_Carga) \
  A(ArrayOfTipoCargaEmbarcador, Embarcador_Carga) \
  A(ArrayOfTipoOperacao, Embarcador_Carga) \
  A(ArrayOfDiaSemana, Embarcador_Enumeradores) \
  A(ArrayOfEquipamento, Embarcador_Frota) \
  A(ArrayOfVeiculo, Embarcador_Frota) \
  A(ArrayOfSubareaCliente, Embarcador_Logistica) \
  A(ArrayOfDadosBancarios, Embarcador_Pessoas)
// clang-format on
