#include "inbound/import/RespostaDanfeImportacaoXml.h"

#include "edoc/manager/RespostasManager.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace importacaoxml {

std::string EnderecoPdfDanfe(const std::string& resposta, const std::string& servidor,
                             const std::string& delimitador) {
  const std::string endereco = rtl::Trim(resposta);
  if (validaExceptionSemRetornarExcecao(endereco)) validaException(endereco, delimitador);
  if (endereco.empty()) throw rtl::Exception("O Manager eDoc não informou o endereço do DANFE.");
  for (unsigned char c : endereco)
    if (c <= ' ' || c == 0x7F)
      throw rtl::Exception("O Manager eDoc respondeu um endereço inválido para o DANFE: " +
                           TextoServidorParaLog(endereco, 200));
  if (servidor.empty()) throw rtl::Exception("O Manager eDoc da empresa não está configurado.");
  // A path goes to the company's server; a whole address must be on it.
  const std::string completo = endereco.front() == '/' ? servidor + endereco : endereco;
  const std::string raiz = servidor + "/";
  if (completo.size() <= raiz.size() ||
      rtl::LowerCase(completo.substr(0, raiz.size())) != rtl::LowerCase(raiz))
    throw rtl::Exception("O endereço do DANFE não pertence ao Manager eDoc da empresa: " +
                         TextoServidorParaLog(endereco, 200));
  return completo;
}

}  // namespace importacaoxml
