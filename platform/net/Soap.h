#pragma once
// SOAP 1.1 and 1.2 envelopes over HTTP POST, and fault reading.
#include <string>

#include "platform/net/Http.h"

namespace net {

enum class TSoapVersion { Soap11, Soap12 };

const char* SoapEnvelopeNamespace(TSoapVersion version);

// An envelope around the given XML fragments (each may hold several elements, and may be
// empty; an empty header fragment gives no Header element). Raises rtl::Exception when a
// fragment is not well-formed XML.
std::string BuildSoapEnvelope(TSoapVersion version, const std::string& bodyXml,
                              const std::string& headerXml = "");

struct TSoapEnvelopeOptions {
  std::string Prefix = "soap";  // of the Envelope, Header and Body elements
  // The fragments are checked to be well-formed and go in byte for byte (a character
  // reference such as "&#xD;" stays one); a fragment with an XML declaration is refused.
  bool FragmentsAsWritten = false;
};
std::string BuildSoapEnvelope(TSoapVersion version, const std::string& bodyXml,
                              const std::string& headerXml, const TSoapEnvelopeOptions& options);

struct TSoapFault {
  std::string Code;    // faultcode, or Code/Value
  std::string Reason;  // faultstring, or the first Reason/Text
  std::string Detail;  // the inner XML of detail/Detail
};

// True and the fault filled in when the envelope's body holds a Fault (either version).
bool ReadSoapFault(const std::string& envelope, TSoapFault& fault);

// The inner XML of the envelope's Body (its child elements as written). Raises
// rtl::Exception when the text is no SOAP envelope.
std::string SoapBodyXml(const std::string& envelope);

struct TSoapReply {
  int StatusCode = 0;
  std::string Envelope;  // the reply as received
  bool IsFault = false;
  TSoapFault Fault;
};

// Posts the envelope to the request's URL with the version's content type and action
// (SOAPAction header for 1.1, the action parameter of the content type for 1.2). The
// request's method, body and content type are replaced; its auth, headers, time-outs and TLS
// settings apply. A fault comes back in the reply; transport failures raise ENetError.
TSoapReply SoapCall(THttpRequest request, TSoapVersion version, const std::string& action,
                    const std::string& envelope);

// Raised by callers that treat a fault as an error.
class ESoapFault : public rtl::Exception {
 public:
  explicit ESoapFault(const TSoapFault& fault)
      : rtl::Exception(fault.Reason.empty() ? fault.Code : fault.Reason), fault_(fault) {}
  const TSoapFault& Fault() const { return fault_; }

 private:
  TSoapFault fault_;
};

}  // namespace net
