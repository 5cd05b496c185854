#pragma once
// The rules every inbound note passes on its way to the database, attached by the intake list
// to its main query: the defaults of a new note, the ordered checks before each post (with the
// origin search of a complement note), what follows a post, the delete rule and the statements
// that write the row. They read what the detail window keeps while it is open.
#include <string>

#include "platform/data/DBTables.h"

// A note of a complement chain.
struct TRetornoNFOrigem {
  double codigo_empresa = 0;
  double sequencial_nota_entrada = 0;
  double cod_cli_for = 0;  // the supplier, or the client of a return category
  int devolucao = 0;
  double Nota_Entrada = 0;
  std::string Serie;
  double Nota_Complemento = 0;
  std::string Serie_Complemento;
};

// The origin of a complement note, read on the session: the chain is followed until a note
// complements nothing stored. A chain that comes back to a note already visited raises
// rtl::Exception with a message for the clerk.
TRetornoNFOrigem BuscaOrigemNota(data::TDatabase& db, const TRetornoNFOrigem& nota);

namespace notaentrada {

// The messages of the save rules (as the clerk reads them).
inline constexpr const char* kMsgImportadaApi =
    "Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção "
    "utilizar o cadastro de Manutenção Nota Entrada! ";
inline constexpr const char* kMsgSerieProdutorRural =
    "Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique "
    "configuração nos Parametros Comerciais, aba Faturamento!";
inline constexpr const char* kMsgDuplicada =
    "Já existe uma Nota Fiscal lançada com os dados informados, divergindo apenas caracteres em "
    "maiúsculo ou minúsculo no campo \"Espécie\".\r\nDeseja realmente gravar essa Nota Fiscal?";
inline constexpr const char* kMsgModeloDocumento =
    "É necessário informar o Modelo do Documento na Aba Dados! ";
inline constexpr const char* kMsgFornecedorInativo = "Fornecedor inexistente ou inativo!";
inline constexpr const char* kMsgCategoriaInativa = "Categoria informada não está ativa!";
inline constexpr const char* kMsgChaveObrigatoria =
    "Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!";
inline constexpr const char* kMsgSerieNumerica =
    "Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!";
inline constexpr const char* kMsgOrdemEmissaoMaior =
    "ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a emissão da nota !";
inline constexpr const char* kMsgSemRecepcao =
    "Não existe recepção para esta nota. É necessário recepcionar a mercadoria.";
inline constexpr const char* kMsgRecepcaoSemEstoque =
    "A categoria usada é do tipo \"não atualiza estoque entrada\", porém existe recepção para "
    "esta nota.\r\nNão é possível gravar a nota.";
inline constexpr const char* kMsgRecepcaoObrigatoria =
    "A categoria usada esta marcada que Solicita Recepção , porém não existe recepção para esta "
    "nota.\r\nInforme uma Recepção!";
inline constexpr const char* kMsgObjetoCusto =
    "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ";
inline constexpr const char* kMsgContaContabil =
    "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É "
    "necessário configurá-la no cadastro de Plano de Contas! ";
inline constexpr const char* kMsgOrdemCompraAnimais =
    "A Categoria informada exige que seja informada ao menos uma ordem de compra de animais!!";
inline constexpr const char* kMsgTotalNegativo =
    "O valor total não pode ser negativo! Por favor, verifique se já foi informado o valor total "
    "dos Produtos ou dos Serviços ou se o valor do desconto não está deixando o total da nota com "
    "valor Negativo!";
inline constexpr const char* kMsgTimbrado =
    "Número Timbrado inválido ou não cadastrado! Por favor, verifique!";
inline constexpr const char* kMsgContratoVencido =
    "Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do "
    "título do contrato!";
inline constexpr const char* kMsgPermissaoCategoria =
    "Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!";
inline constexpr const char* kMsgMunicipioOrigem =
    "Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município "
    "Origem. Por favor, verifique!";
inline constexpr const char* kMsgMunicipioDestino =
    "Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município "
    "Destino. Por favor, verifique!";
inline constexpr const char* kMsgExclusaoComOrdem =
    "NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA. EXCLUA A ORDEM DE COMPRA "
    "ANTES DE EXCLUIR A NOTA";
inline constexpr const char* kMsgNotaAlterada =
    "A nota foi alterada ou excluída por outro usuário enquanto era editada: nada foi gravado. "
    "Feche a janela e abra a nota novamente.";
inline constexpr const char* kTituloAdvertencia = ".:: Advertência ::.";

// The statements of the update object (Upd_Nota_Entrada).
std::string SqlInsereNota();
std::string SqlAlteraNota();
std::string SqlExcluiNota();

// The inactive-party messages of step 6, by party.
std::string MensagemParteInativa(const std::string& parte);

}  // namespace notaentrada
